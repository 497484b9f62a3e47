#include "views/chinese_chess/TableChat.h"

#include "views/Controls.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/room/ChatBubble.h"

namespace views::chess {
namespace {

constexpr Size tailSize{6, 29};
constexpr double tailCenter = 30;
constexpr double fillLeft = 32;
constexpr double textLeft = 36;
constexpr double textMargin = 4;
constexpr Color fillColor{0.4235, 0.4235, 0.4235};

std::string switchPicture(bool isSilenced)
{
    return getImagePath(isSilenced ? "btn_viewer_silent.png" : "btn_viewer_chat.png");
}

}  // namespace

TableChat::TableChat()
    : top_(addBubble(layout::barHeight / 2)), viewers_(addBubble(layout::topStripMiddle())),
      bottom_(addBubble(HEIGHT - layout::barHeight / 2))
{
    addViewerSwitch();
}

room::ChatBubble& TableChat::addBubble(double middle)
{
    auto& bubble = add<room::ChatBubble>(Point{0, middle});
    bubble.addImage(getImagePath("chat_bubble.png"), tailSize, {tailCenter, 0});
    bubble.addRect({WIDTH - fillLeft, tailSize.height}, {fillLeft, 0}, fillColor, anchor::CenterLeft);
    auto& label =
        bubble.add<Label>({.at = {textLeft, 0}, .width = WIDTH - textLeft - textMargin, .textAlign = Align::Left});
    bubble.lineShown.listen(lifetime(), [&label](const std::string& line) { label.setText(line); });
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
