#pragma once

#include "base/Callback.h"

#include <string>
#include <vector>

namespace platform {
class Sound;
}

namespace core {

/// The app's modal question or message, with a sound.
class Alert {
public:
    explicit Alert(platform::Sound& sound) : sound_(sound) {}

    /// Is dropped while another is open, which lasts until that one's `onClick` has returned.
    /// `onClick` gets the number of the button pressed, counted from 1.
    void show(std::string message, std::vector<std::string> buttons, base::Callback<int> onClick = {});

    [[nodiscard]] bool isOpen() const { return isOpen_; }

private:
    platform::Sound& sound_;
    bool isOpen_ = false;
    base::Lifetime lifetime_;
};

}  // namespace core
