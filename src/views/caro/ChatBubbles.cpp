#include "views/caro/ChatBubbles.h"

#include "views/Controls.h"
#include "views/room/ChatBubble.h"

namespace views::caro {
namespace {

constexpr Size bubbleSize{214, 30};
constexpr double tailHeight = 6;
constexpr double textWidth = 202;
constexpr double fixedBorder = 13;  // Keeps the tail and the round corners as they are drawn.
constexpr Font font{.size = 12};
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
    auto& ground = bubble.addImage(getImagePath(name), bubbleSize, {0, 0}, anchor::TopLeft);
    ground.setFixedBorder(fixedBorder);
    const double middle =
        hangs ? tailHeight + (bubbleSize.height - tailHeight) / 2 : (bubbleSize.height - tailHeight) / 2;
    auto& text = bubble.add<Text>({.at = {(bubbleSize.width - textWidth) / 2, 0},
                                   .font = font,
                                   .color = inkColour,
                                   .anchor = anchor::TopLeft,
                                   .box = {textWidth, 0}});
    const double lineHeight = text.height();
    text.setY(middle - lineHeight / 2);
    // A long line wraps, and its bubble grows away from the bar that it belongs to.
    const double bottom = at.y + bubbleSize.height;
    bubble.lineShown.listen(lifetime(), [&, hangs, lineHeight, bottom](const std::string& line) {
        text.setText(line);
        ground.setSize({bubbleSize.width, bubbleSize.height + text.height() - lineHeight});
        if (!hangs)
            bubble.setY(bottom - ground.size().height);
    });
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
        bubble.setY(barIsTaken ? topBarBottom_ + other.height() + stackGap : topBarBottom_);
    }
    bubble.show(std::move(text));
}

void ChatBubbles::showBottomMsg(std::string text)
{
    bottom_.show(std::move(text));
}

}  // namespace views::caro
