#pragma once

#include "views/Kit.h"

namespace views::room {
class ChatBubble;
}

namespace views::caro {

/// The three chat bubbles of a Caro table: the top player's hangs from the top bar by his avatar and the viewers' from
/// its right end, where their toggle is; the bottom player's stands on the bottom bar. Each shows one line at a time.
class ChatBubbles : public Group {
public:
    /// Between the lower edge of the top bar and the upper edge of the bottom bar lies the board.
    ChatBubbles(double topBarBottom, double bottomBarTop);

    void showTopMsg(std::string text);
    void showViewerMsg(std::string text);
    void showBottomMsg(std::string text);

private:
    room::ChatBubble& addBubble(const char* name, Point at, bool hangs);
    void showUnderTopBar(room::ChatBubble& bubble, const room::ChatBubble& other, std::string text);

    double topBarBottom_;
    room::ChatBubble& top_;
    room::ChatBubble& viewers_;
    room::ChatBubble& bottom_;
};

}  // namespace views::caro
