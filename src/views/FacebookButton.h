#pragma once

#include "views/Button.h"

namespace views {

/// The wide blue button with Facebook's mark, centred on its position.
class FacebookButton : public Button {
public:
    static constexpr Size standardSize{280, 40};

    FacebookButton(Point at, const std::string& text, std::function<void()> onRelease);
};

}  // namespace views
