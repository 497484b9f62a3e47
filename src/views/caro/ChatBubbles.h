#pragma once

#include "views/Kit.h"

namespace views::room {
class ChatBubble;
}

namespace views::caro {

/// The three chat bubbles of a Caro table: the top player's and the viewers' below the top bar, the bottom player's
/// above the bottom bar. Each shows one line at a time.
class ChatBubbles : public Group {
public:
    /// Between the lower edge of the top bar and the upper edge of the bottom bar lies the board.
    ChatBubbles(double topBarBottom, double bottomBarTop);

    void showTopMsg(std::string text);
    void showViewerMsg(std::string text);
    void showBottomMsg(std::string text);

private:
    room::ChatBubble& addBubble(const char* name, Point at, bool hangs);

    room::ChatBubble& top_;
    room::ChatBubble& viewers_;
    room::ChatBubble& bottom_;
};

}  // namespace views::caro
