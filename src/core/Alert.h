#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "engine/Alerts.h"

#include <deque>
#include <string>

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
    void show(std::string message, engine::AlertButtons buttons, base::Callback<int> onClick = {});

    /// As `show`, but waits for the open alert, and for those that wait before it, instead of being dropped: for what
    /// the player must not miss, such as Ruby received or a word from the service, and for an alert whose button is
    /// the way on from its screen. One whose `onClick` has ended before its turn is not shown: its screen is gone.
    void showInTurn(std::string message, engine::AlertButtons buttons, base::Callback<int> onClick = {});

    /// Closes the open alert unanswered when it says `message`, for what has stopped being so, and shows the next.
    /// Waiting ones that say it are dropped.
    void withdraw(std::string_view message);

    [[nodiscard]] bool isOpen() const { return isOpen_; }

    /// An alert that says `message` is open or waits for its turn.
    [[nodiscard]] bool isAsking(std::string_view message) const;

private:
    struct Request {
        std::string message;
        engine::AlertButtons buttons;
        base::Callback<int> onClick;
        bool isAwaited = false;  ///< Its answer was awaited when it was asked.
    };

    void open(Request request);
    void openNext();

    platform::Sound& sound_;
    bool isOpen_ = false;
    std::string openMessage_;
    base::Handle<engine::DisplayObject> openView_;
    std::deque<Request> waiting_;
    base::Lifetime lifetime_;
};

}  // namespace core
