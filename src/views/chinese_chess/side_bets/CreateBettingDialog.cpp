/*
 * Builds a dialog that offers the stakes of the room in a dropdown and the two players as boxes,
 * one of which is marked at a time. The constructor settles the list of amounts before it makes
 * any control, because the dropdown, the preselected entry and the OK button all depend on it.
 * Taps on a player's box run through the marking and update the name to back. OK emits that name
 * with the chosen amount and then closes; Cancel closes without emitting.
 */
#include "views/chinese_chess/side_bets/CreateBettingDialog.h"

#include "core/Global.h"
#include "core/util/GameRules.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/TableTexts.h"
#include "views/lobby/Dropdowns.h"
#include "views/lobby/FormParts.h"

#include <algorithm>

namespace views::chess {
namespace {

using protocol::Money;

constexpr double panelHeight = 260;
constexpr double dimOpacity = 0.8;
constexpr double barHeight = 40;
constexpr double titleSize = 16;
constexpr double firstRowY = 78;
constexpr double rowPitch = 50;
constexpr Size controlSize{formControlWidth, 37};
constexpr Size avatarSize{27, 27};
constexpr Color pressedWhite{0.85, 0.85, 0.85};
constexpr Color deepOrange = Color::hex(0xB85F00);

/// A room without stakes of its own, such as a tournament's, uses the masters'; failing those, the table's stake.
std::vector<Money> amountsToOffer(Money tableStake)
{
    const auto room = global().roomType;
    const bool hasOwnStakes =
        room == GAME_DATA.ROOMFREE || room == GAME_DATA.ROOMNORMAL || room == GAME_DATA.ROOMPROFESSIONAL;
    auto stakes = Util::stakesOfRoom(hasOwnStakes ? room : GAME_DATA.ROOMVIP);
    if (stakes.empty())
        stakes = {tableStake};
    // Zeros go out after the fallback, so a table stake of 0 is dropped as well and the list may
    // end up empty. The OK button is disabled in that case.
    std::erase(stakes, 0);
    return stakesToOffer(std::move(stakes), global().user.money);
}

}  // namespace

CreateBettingDialog::CreateBettingDialog(const std::optional<Player>& host, const std::optional<Player>& guest,
                                         Money tableStake)
    : amounts_(amountsToOffer(tableStake)), betForUser_(host ? host->username : "")
{
    addDim(*this, dimOpacity);
    const Rect panel = addFormPanel(*this, panelHeight, barHeight, MUI.TITLE_CREATE_BET_LABEL, titleSize);
    const Point amountAt = addFormRow(*this, panel, panel.y + firstRowY, MUI.BET_LABEL);
    const Point hostAt = addFormRow(*this, panel, amountAt.y + rowPitch, MUI.TITLE_CREATE_BET_FOR_USER_LABEL);
    // The host starts out marked to agree with betForUser_, which already holds the host's name.
    // Marking alone never changes that name.
    mark(addPlayer(host, hostAt));
    addPlayer(guest, hostAt + Point{0, rowPitch});
    addButtons(panel);

    // The table's own stake is preselected when it is on offer, otherwise the first entry. With
    // amounts 100, 200 and 500, a stake of 200 gives index 1 and a stake of 300 gives index 0. An
    // empty list also gives 0.
    const auto same = std::ranges::find(amounts_, tableStake);
    const auto index = static_cast<std::size_t>(same == amounts_.end() ? 0 : same - amounts_.begin());
    comboboxBet_ = &add<Dropdowns>().addBox({.values = convertBetValueForDisplay(amounts_),
                                             .currentIndex = index,
                                             .at = amountAt,
                                             .rowHeight = controlSize.height},
                                            {"icon_grey_ruby.png"});
}

ChoiceBox& CreateBettingDialog::addPlayer(const std::optional<Player>& player, Point at)
{
    // A missing player is drawn from a default Player, so both boxes exist whoever is seated and
    // the constructor has a box to mark.
    const Player shown = player.value_or(Player{});
    auto& box = add<ChoiceBox>({.at = at, .size = controlSize, .text = shown.username});
    box.add<Avatar>(
        {.id = shown.avatar.value_or(defaultAvatar), .at = box.picturePlace(), .size = avatarSize, .noTouch = true});
    // The handler outlives this call, so it captures its own copy of the player and not the
    // caller's reference.
    box.onTap([this, &box, player] {
        mark(box);
        if (player)
            betForUser_ = player->username;
    });
    return box;
}

void CreateBettingDialog::addButtons(const Rect& panel)
{
    const Size size{panel.width / 2, barHeight};
    const double y = panel.bottom() - barHeight / 2;
    add<Button>({.at = {panel.x + size.width / 2, y},
                 .size = size,
                 .shape = {.fill = {COLOR::WHITE, pressedWhite}},
                 .text = MUI.CANCEL_BUTTON_LABEL,
                 .fontSize = titleSize,
                 .textColor = StateColors{deepOrange, deepOrange},
                 .onRelease = [this] { close(); }});
    auto& okBtn = add<Button>({.at = {panel.right() - size.width / 2, y},
                               .size = size,
                               .images = withHighlight("btn_orange"),
                               .text = MUI.YES_BUTTON_LABEL,
                               .fontSize = titleSize,
                               .onRelease = [this] { submit(); }});
    // submit() indexes amounts_ directly, so OK must stay disabled while the list is empty.
    okBtn.setDisabled(amounts_.empty());
}

void CreateBettingDialog::mark(ChoiceBox& box)
{
    // The old box is unmarked before the new one is marked, so a second tap on the same box leaves
    // it marked. The pointer is null only for the first call, made by the constructor.
    if (marked_)
        marked_->setMarked(false);
    marked_ = &box;
    box.setMarked(true);
}

void CreateBettingDialog::submit()
{
    // The dropdown's index is used on amounts_, so both must keep the same entries in the same
    // order.
    createBettingDialogEvent.emit({betForUser_, amounts_[comboboxBet_->getCurrentIndex()]});
    close();
}

}  // namespace views::chess
