/*
 * Draws one bar and one win counter for each of the two players, and an exit button beside the
 * bottom one. `showTop` and `showBottom` may be called again at any time: `show` creates a seat's
 * bar on the first call and updates it afterwards. The two `Seat` records hold the differing
 * heights, so that both ends share the same code.
 */
#include "views/chinese_chess/PlayerBars.h"

#include "core/util/Money.h"
#include "views/ActionBar.h"
#include "views/Controls.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/chinese_chess/SidePanels.h"

namespace views::chess {
namespace {

constexpr double rightInset = 18;
constexpr Size winIconSize{24, 24};
constexpr double wreathOpening = 16;
constexpr Color winCountColor{0.8, 0.8, 0.8};

}  // namespace

PlayerBars::PlayerBars(SidePanels& panels, const RoomSignal& events)
    : panels_(panels), events_(events), top_{.barBottom = layout::barHeight, .stripMiddle = layout::topStripMiddle()},
      bottom_{.barBottom = HEIGHT, .stripMiddle = layout::bottomStripMiddle()}
{
}

void PlayerBars::showTop(const Player& player, int winCount)
{
    show(top_, player, winCount);
}

void PlayerBars::showBottom(const Player& player, int winCount)
{
    // This has to be read before `show`, which sets the pointer. It keeps the exit button to a
    // single copy however often the player is shown.
    const bool isFirst = bottom_.bar == nullptr;
    show(bottom_, player, winCount);
    if (isFirst)
        addExitButton();
}

void PlayerBars::show(Seat& seat, const Player& player, int winCount)
{
    const ActionBar::Player shown{player.avatar.value_or(""), player.username, player.money.value_or(0), player.level};
    // The bar is changed in place, so a pointer taken from `bottomActionBar` still refers to the
    // bar in use after an update.
    if (seat.bar) {
        seat.bar->update(shown);
        seat.bar->setVipType(player.type);
    } else {
        seat.bar =
            &add<ActionBar>({.player = shown, .bottom = seat.barBottom, .profileTap = true, .vipType = player.type});
    }

    // The counter is built anew each time; the old group must go first, or two numbers would lie
    // over each other.
    seat.wins.remove();
    seat.wins = addGroup({WIDTH - rightInset, seat.stripMiddle});
    seat.wins->addImage(getImagePath("icon_win_count.png"), winIconSize);
    seat.wins->add<Label>({.text = Util::format_num(winCount),
                           .textFontSize = 11,
                           .textColor = winCountColor,
                           .shrinkTo = wreathOpening});
}

void PlayerBars::addExitButton()
{
    add<Button>({.at = {WIDTH - rightInset, HEIGHT - layout::barHeight / 2},
                 .images = {getImagePath("btn_leave_hl.png"), getImagePath("btn_leave.png")},
                 .onRelease = [this] {
                     // While a panel is open the button only closes it. The leave choice is
                     // emitted when there was nothing to close.
                     if (!panels_.closeIfOpen())
                         events_.emit(MenuChoice{Util::MenuRow::Leave, true});
                 }});
}

}  // namespace views::chess
