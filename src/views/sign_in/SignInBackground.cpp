#include "views/sign_in/SignInBackground.h"

#include "core/util/Assets.h"

#include <algorithm>

namespace views {
namespace {

constexpr Color ground{0.13, 0.13, 0.13};
constexpr Size stripSize{480, 200};  // Wider than any screen.
constexpr double lightsHeight = 90;  // Above the foot of the bay.

}  // namespace

SignInBackground::SignInBackground()
{
    addRect({WIDTH, HEIGHT}, screenCenter(), ground);
    addImage(Util::getImagePath("bg_night_sky.png"), stripSize, {WIDTH / 2, 0}, anchor::TopCenter);
    bay_ = &addNightBay(*this);
}

void SignInBackground::keepClearDownTo(double y)
{
    bay_->setY(std::max(HEIGHT, y + lightsHeight));
}

Image& addNightBay(Group& parent)
{
    return parent.addImage(Util::getImagePath("bg_night_bay.png"), stripSize, {WIDTH / 2, HEIGHT},
                           anchor::BottomCenter);
}

}  // namespace views
