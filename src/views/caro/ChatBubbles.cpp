#include "views/caro/ChatBubbles.h"

#include "views/Controls.h"
#include "views/room/ChatBubble.h"

namespace views::caro {
namespace {

constexpr Size bubbleSize{214, 30};
constexpr double tailHeight = 6;
constexpr double textWidth = 202;
constexpr double topLeft = 4;
constexpr double viewersGap = 2;  ///< The viewers' bubble hangs below the top player's, so that both can be read.
constexpr Color inkColour = Color::hex(0x3B332C);

}  // namespace

ChatBubbles::ChatBubbles(double topBarBottom, double bottomBarTop)
    : top_(addBubble("bg_chat_top.png", {topLeft, topBarBottom}, true)),
      viewers_(addBubble("bg_chat_viewer.png",
                         {WIDTH - topLeft - bubbleSize.width, topBarBottom + bubbleSize.height + viewersGap}, true)),
      bottom_(addBubble("bg_chat_bottom.png", {topLeft, bottomBarTop - bubbleSize.height}, false))
{
}

room::ChatBubble& ChatBubbles::addBubble(const char* name, Point at, bool hangs)
{
    auto& bubble = add<room::ChatBubble>(at);
    bubble.addImage(getImagePath(name), bubbleSize, {0, 0}, anchor::TopLeft);
    const double middle =
        hangs ? tailHeight + (bubbleSize.height - tailHeight) / 2 : (bubbleSize.height - tailHeight) / 2;
    auto& label = bubble.add<Label>({.at = {(bubbleSize.width - textWidth) / 2, middle},
                                     .width = textWidth,
                                     .textFontSize = 12,
                                     .textColor = inkColour,
                                     .textAlign = Align::Left});
    bubble.lineShown.listen(lifetime(), [&label](const std::string& line) { label.setText(line); });
    return bubble;
}

void ChatBubbles::showTopMsg(std::string text)
{
    top_.show(std::move(text));
}

void ChatBubbles::showViewerMsg(std::string text)
{
    viewers_.show(std::move(text));
}

void ChatBubbles::showBottomMsg(std::string text)
{
    bottom_.show(std::move(text));
}

}  // namespace views::caro
