#pragma once

#include "core/MessageBar.h"
#include "views/Kit.h"

#include <deque>

namespace views {

/// The message bar of a run, for the stage's top layer. It waits just above the screen, slides down while it has texts
/// to show, and takes the touches that land on it.
class MessageBarView : public Group, public core::MessageBar {
public:
    MessageBarView();

    void showMessage(const std::string& text, double offset) override;

    /// Stops for good: no further text is shown.
    void close();

    /// From when the strip starts to slide down until it is back up.
    [[nodiscard]] bool isShowing() const { return isVisible(); }

private:
    struct Waiting {
        std::string text;
        double offset;
    };

    void slideDown();
    void showNext();
    void linger();
    void slideUp();

    std::deque<Waiting> queue_;
    Text* label_ = nullptr;
    engine::Timer step_;
    bool isStarted_ = true;
};

}  // namespace views
