/*
 * Shows chat lines in three bubbles built alike by `addBubble`: the top player's, the viewers' and
 * the bottom player's. Each bubble resizes its fill when a line is shown, and a line in either of
 * the upper two also places the viewers' bubble again. The switch in the strip only decides
 * whether later viewer messages are passed on; a bubble that is already showing is left alone.
 */
#include "views/chinese_chess/TableChat.h"

#include "views/Controls.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/room/ChatBubble.h"

#include <algorithm>

namespace views::chess {
namespace {

constexpr Size tailSize{6, 29};
constexpr double tailCenter = 30;
constexpr double fillLeft = 32;
constexpr double textLeft = 36;
constexpr double textMargin = 4;
constexpr Color fillColor{0.4235, 0.4235, 0.4235};
constexpr Font font{.size = FONT_SIZE};
constexpr double stackGap = 2;

std::string switchPicture(bool isSilenced)
{
    return getImagePath(isSilenced ? "btn_viewer_silent.png" : "btn_viewer_chat.png");
}

}  // namespace

TableChat::TableChat()
    : top_(addBubble(layout::barHeight / 2, false)), viewers_(addBubble(layout::topStripMiddle(), false)),
      bottom_(addBubble(HEIGHT - layout::barHeight / 2, true))
{
    addViewerSwitch();
    // Registered after the listener from `addBubble` that resizes the fill, whose height the
    // placement measures.
    for (auto* bubble : {&top_, &viewers_})
        bubble->lineShown.listen(lifetime(), [this](const std::string&) { placeViewerBubble(); });
}

/// The viewers' bubble goes below the top player's while his has grown over its place.
void TableChat::placeViewerBubble()
{
    // A bubble's y is its first line's middle, so half a tail is added to clear its upper edge.
    // Below a top bubble of one line that makes 14.5 + 2 + 14.5 = 31 under that bubble's y. A
    // hidden one gives 0, and the strip's middle wins.
    const double lowest = top_.isVisible() ? top_.y() + top_.bounds().bottom() + stackGap + tailSize.height / 2 : 0;
    viewers_.setY(std::max(layout::topStripMiddle(), lowest));
}

/// A long line wraps, and its bubble grows up from the bottom bar, or down from the others' places.
room::ChatBubble& TableChat::addBubble(double middle, bool growsUp)
{
    auto& bubble = add<room::ChatBubble>(Point{0, middle});
    bubble.addImage(getImagePath("chat_bubble.png"), tailSize, {tailCenter, 0});
    const double side = growsUp ? 1 : -1;  // Of the edge that stays where it is.
    const Anchor fixedEdge = growsUp ? anchor::BottomLeft : anchor::TopLeft;
    auto& fill = bubble.addRect({WIDTH - fillLeft, tailSize.height}, {fillLeft, side * tailSize.height / 2}, fillColor,
                                fixedEdge);
    auto& text = bubble.add<Text>(
        {.at = {textLeft, 0}, .font = font, .anchor = fixedEdge, .box = {WIDTH - textLeft - textMargin, 0}});
    // Measured while the text is still empty and used as the height of one line.
    const double lineHeight = text.height();
    text.setY(side * lineHeight / 2);
    bubble.lineShown.listen(lifetime(), [&fill, &text, lineHeight](const std::string& line) {
        text.setText(line);
        // Only the height beyond one line is added. If a line is 16 high, two lines give 29 + 32 -
        // 16 = 45, and the fixed edge stays put while the other moves by 16.
        fill.setSize({fill.size().width, tailSize.height + text.height() - lineHeight});
    });
    return bubble;
}

void TableChat::addViewerSwitch()
{
    auto& icon = addImage(switchPicture(false), {STANDARD_SIZE, STANDARD_SIZE}, {0, layout::topStripMiddle()},
                          anchor::CenterLeft);
    icon.onTap([this, &icon] {
        areViewersSilenced_ = !areViewersSilenced_;
        icon.setPath(switchPicture(areViewersSilenced_));
    });
}

void TableChat::showTopMsg(std::string text)
{
    top_.show(std::move(text));
}

void TableChat::showBottomMsg(std::string text)
{
    bottom_.show(std::move(text));
}

void TableChat::showViewerMsg(std::string text)
{
    if (!areViewersSilenced_)
        viewers_.show(std::move(text));
}

}  // namespace views::chess
