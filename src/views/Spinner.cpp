#include "views/Spinner.h"

#include "core/util/Assets.h"

#include <cmath>

namespace views {

Spinner::Spinner(const Options& options)
    : Image(Util::getImagePath(options.picture), {options.side, options.side}, options.at)
{
    engine::runtime().enterFrame.listen(lifetime(), [this, step = options.degreesPerFrame] {
        if (isShown())
            setRotation(std::fmod(rotation() + step, 360));
    });
}

Spinner& addSmallSpinner(Group& parent, Point at)
{
    return parent.add<Spinner>({.at = at, .side = STANDARD_SIZE, .degreesPerFrame = 15});
}

}  // namespace views
