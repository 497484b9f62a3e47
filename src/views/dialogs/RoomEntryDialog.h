#pragma once

#include "views/Dialog.h"

namespace views {

/// The frame of the dialogs that make one offer: a title bar with a close button, a message, a picture and a button.
class RoomEntryDialog : public Dialog {
public:
    enum class Event { Close, UpgradeVip, ContinueJoinRoom, UseKeyJoinRoom };

    Signal<Event> dialogEvent;

protected:
    /// A stretch of the message line.
    struct Phrase {
        std::string text;
        bool isHighlighted = false;
    };

    /// Heights count from the middle of the screen, downwards.
    struct Content {
        std::string title;
        std::vector<Phrase> message;
        std::string picture;
        std::string action;
        Event actionEvent{};
        double phraseGap = 0;
        double actionWidth = 90;
        double top = -120;
        double pictureY = 10;
        double actionY = 88;
        double bottom = 120;
    };

    static constexpr Size pictureSize{90, 90};

    explicit RoomEntryDialog(const Content& content);

private:
    void addTitleBar(const Content& content);
    void addMessage(const Content& content);
};

}  // namespace views
