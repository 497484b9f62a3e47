/*
 * Writes its texts along the middle of the top strip; the group itself sits at that height, so its
 * children use y = 0. `freeLeft_` marks where the viewer count, or the set counter of a longer
 * match, ends, and `freeRight` where the win counts or the clocks begin. Status and warning are
 * laid out between these two, and each is built anew when its text changes.
 */
#include "views/chinese_chess/StatusLine.h"

#include "views/Controls.h"
#include "views/InlineRow.h"
#include "views/chinese_chess/RoomLayout.h"

#include <algorithm>

namespace views::chess {
namespace {

constexpr double viewerCountLeft = STANDARD_SIZE;
constexpr double spacing = 4;
constexpr double twoLines = 32;
constexpr double setIconSide = 15;
constexpr double warningFontSize = 12;

}  // namespace

StatusLine::StatusLine(const Table& table)
    : Group({0, layout::topStripMiddle()}),
      viewers_(
          add<Text>({.text = "0", .at = {viewerCountLeft, 0}, .color = COLOR::ORANGE, .anchor = anchor::CenterLeft})),
      freeLeft_(layout::viewerCountEnd)
{
    if (table.isMultiSet())
        addSetCounter(table.gameData);
}

void StatusLine::addSetCounter(const protocol::chess::TableDetails& gameData)
{
    const std::string count = std::to_string(gameData.currentSet) + "/" + std::to_string(gameData.setNumber);
    // The row reports its right end, and the free room now begins after the counter instead of
    // after the viewer count.
    freeLeft_ = add<InlineRow>(Point{layout::viewerCountEnd, 0})
                    .icon("icon_gameset.png", setIconSide)
                    .gap(spacing)
                    .text(count, layout::grey)
                    .gap(spacing)
                    .right();
}

void StatusLine::setViewers(std::size_t count)
{
    viewers_.setText(std::to_string(count));
}

void StatusLine::setStatus(std::string text)
{
    // Kept because a change of the clocks lays the same text out again.
    status_ = std::move(text);
    drawStatus();
}

void StatusLine::setWarning(std::string text)
{
    warningLabel_.remove();
    const double room = freeRight() - freeLeft_;
    warningLabel_ = add<Text>({.text = std::move(text),
                               .at = {freeLeft_, 0},
                               .font = {.size = warningFontSize},
                               .color = layout::orange,
                               .anchor = anchor::CenterLeft,
                               .box = {room, 0}});
    warningLabel_->shrinkToFit({room, twoLines});
}

void StatusLine::setClockVisible(bool visible)
{
    areClocksVisible_ = visible;
    drawStatus();
}

/// At the middle of the screen if it fits there on one line, and otherwise in all the room there is.
void StatusLine::drawStatus()
{
    const double middle = WIDTH / 2;
    // The narrower side decides. With a width of 320, a left end of 60 and clocks showing, the
    // right end is 216 and the centred room 2 * min(100, 56) = 112. A wider text is centred
    // between 60 and 216 instead, at 138.
    const double centeredRoom = 2 * std::min(middle - freeLeft_, freeRight() - middle);
    const bool isCentered = engine::textWidth(status_, {FONT_SIZE}) <= centeredRoom;
    const double room = freeRight() - freeLeft_;

    statusLabel_.remove();
    statusLabel_ = add<Text>({.text = status_,
                              .at = {isCentered ? middle : freeLeft_ + room / 2, 0},
                              .color = layout::orange,
                              .box = {room, 0},
                              .align = Align::Center});
    statusLabel_->shrinkToFit({room, twoLines});
}

double StatusLine::freeRight() const
{
    return (areClocksVisible_ ? layout::clocksLeft() : layout::winCountLeft()) - spacing;
}

}  // namespace views::chess
