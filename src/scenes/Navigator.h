#pragma once

#include "scenes/Navigation.h"

namespace scenes {

/// Opens what the app-wide events ask for, whatever screen is current.
class Navigator : private Navigation {
public:
    Navigator();

private:
    void showAchievement(const protocol::Achievement& achievement);

    base::Lifetime lifetime_;
};

}  // namespace scenes
