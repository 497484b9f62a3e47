#pragma once

#include "views/Kit.h"

namespace views {

/// The loading picture, which turns for as long as it is shown.
class Spinner : public Image {
public:
    struct Options {
        Point at;
        double side = 40;
        double degreesPerFrame = 10;
        std::string picture = "icon_loading.png";
    };

    explicit Spinner(const Options& options);
};

/// The small, quick one, for a wait within a screen.
Spinner& addSmallSpinner(Group& parent, Point at);

}  // namespace views
