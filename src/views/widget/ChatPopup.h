#pragma once

#include "views/Dialog.h"
#include "views/widget/PopupEvent.h"

#include <deque>

namespace engine {
class ListView;
struct Row;
}  // namespace engine

namespace views {

class EntryBar;

struct ChatEntry {
    std::string username;
    std::string message;
    bool isSystem = false;  ///< A note, such as that a viewer has joined.
};

/// The chat of a table: a text entry above the log, newest first, over the dimmed room. It is made hidden. It logs the
/// user's own lines itself; sending them is up to the room. Its back arrow hides it without an event.
class ChatPopup : public Dialog {
public:
    struct Options {
        std::string placeholder;
        std::string username;  ///< Whose the typed lines are.
    };

    explicit ChatPopup(Options options);

    /// `Enter` with a line to send, or `Cancel` after a tap on the popup, which stays as it is.
    Signal<PopupEvent> popupEvent;

    /// Use these in place of `setVisible`: they also give and take the keyboard.
    void show();
    void hide();

    /// Hides it. False when it was hidden already.
    bool closeIfOpen();

    /// Entries reach the log one a second, whether or not it is shown.
    void append(ChatEntry entry);

    /// Newest first.
    [[nodiscard]] const std::deque<ChatEntry>& chatLog() const { return chatLog_; }

private:
    void addLog();
    void limitTyping();
    void send();
    void cancel();
    void logNextEntry();
    void drawRow(const engine::Row& row) const;

    std::string username_;
    std::deque<ChatEntry> chatQueue_;
    std::deque<ChatEntry> chatLog_;
    EntryBar* bar_ = nullptr;
    engine::ListView* log_ = nullptr;
    Duration deafUntil_{};  ///< No tap cancels before this moment.
    engine::Timer pace_;
};

}  // namespace views
