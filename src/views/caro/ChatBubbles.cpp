#include "views/caro/ChatBubbles.h"

#include "views/Controls.h"
#include "views/room/ChatBubble.h"

namespace views::caro {
namespace {

constexpr Size bubbleSize{214, 30};
constexpr double tailHeight = 6;
constexpr double textWidth = 202;
constexpr double topLeft = 4;
constexpr double stackGap = 2;
constexpr Color inkColour = Color::hex(0x3B332C);

}  // namespace

ChatBubbles::ChatBubbles(double topBarBottom, double bottomBarTop)
    : topBarBottom_(topBarBottom), top_(addBubble("bg_chat_top.png", {topLeft, topBarBottom}, true)),
      viewers_(addBubble("bg_chat_viewer.png", {WIDTH - topLeft - bubbleSize.width, topBarBottom}, true)),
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
    showUnderTopBar(top_, viewers_, std::move(text));
}

void ChatBubbles::showViewerMsg(std::string text)
{
    showUnderTopBar(viewers_, top_, std::move(text));
}

/// The two bubbles of the top bar are too wide to stand side by side: one that appears while the other hangs from the
/// bar hangs in the row below, so that neither line hides the other; otherwise it hangs from the bar itself.
void ChatBubbles::showUnderTopBar(room::ChatBubble& bubble, const room::ChatBubble& other, std::string text)
{
    if (!bubble.isVisible()) {
        const bool barIsTaken = other.isVisible() && other.y() == topBarBottom_;
        bubble.setY(barIsTaken ? topBarBottom_ + bubbleSize.height + stackGap : topBarBottom_);
    }
    bubble.show(std::move(text));
}

void ChatBubbles::showBottomMsg(std::string text)
{
    bottom_.show(std::move(text));
}

}  // namespace views::caro
