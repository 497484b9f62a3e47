#pragma once

#include <string>

namespace core {

/// The strip at the top of the screen for short messages that need no answer. Texts show one after the other; one
/// that is already waiting is not queued again.
class MessageBar {
public:
    virtual ~MessageBar() = default;

    void show(const std::string& text) { showMessage(text, 0); }

    /// A hidden strip comes to rest `offset` points lower than usual, clear of an advertising banner.
    virtual void showMessage(const std::string& text, double offset) = 0;
};

}  // namespace core
