#pragma once

#include "views/Kit.h"

namespace views::room {
class ChatBubble;
}

namespace views::chess {

/// The bubbles of the two players and of the viewers, and the switch that silences the viewers.
class TableChat : public Group {
public:
    TableChat();

    void showTopMsg(std::string text);
    void showBottomMsg(std::string text);

    /// Is dropped while the viewers are silenced.
    void showViewerMsg(std::string text);

private:
    void addViewerSwitch();
    room::ChatBubble& addBubble(double middle, bool growsUp);
    void placeViewerBubble();

    bool areViewersSilenced_ = false;
    room::ChatBubble& top_;
    room::ChatBubble& viewers_;
    room::ChatBubble& bottom_;
};

}  // namespace views::chess
