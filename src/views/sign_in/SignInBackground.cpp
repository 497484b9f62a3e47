#include "views/sign_in/SignInBackground.h"

namespace views {

void addSignInBackground(Group& parent)
{
    constexpr Color ground{0.13, 0.13, 0.13};
    parent.addRect({WIDTH, HEIGHT}, screenCenter(), ground);
}

}  // namespace views
