/*
 * Receives the menu's choices through the display's event and carries them out through the link,
 * the exits or the restarts. Costly choices go through ask, which keeps one question open at a
 * time and runs the action only on Submit. The handles dialog_ and boardStyles_ remember which
 * dialogs are open, so that they can be replaced or closed in the right way.
 */
#include "scenes/chinese_chess/room/Commands.h"

#include "base/Utf8.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Account.h"
#include "core/util/GameRules.h"
#include "scenes/chinese_chess/room/Exits.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/Restarts.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "scenes/chinese_chess/room/Turns.h"
#include "views/dialogs/ChessBoardChangeDialog.h"
#include "views/dialogs/ConfirmDialog.h"
#include "views/dialogs/SuggestUpgradeVipDialog.h"

namespace scenes::chess {

using namespace Constants;
using namespace views;
using namespace views::chess;

Commands::Commands(Group& dialogLayer, const Match& match, TableLink& link, TableDisplay& display, Exits& exits,
                   const Turns& turns, Restarts& restarts)
    : dialogLayer_(dialogLayer), match_(match), link_(link), display_(display), exits_(exits), turns_(turns),
      restarts_(restarts)
{
    display.on(RoomAction::ShowInfo, [&display] { display.showInfo(); });
    display.chineseChessEvent.listen(link.stay(), [this](const RoomEvent& event) {
        if (const auto* choice = std::get_if<MenuChoice>(&event))
            choose(*choice);
        else if (const auto* pin = std::get_if<PinChanged>(&event))
            Util::updateIsPinTopDeathChessBar(pin->isPinned);
    });
}

void Commands::choose(const MenuChoice& choice)
{
    using enum Util::MenuRow;
    switch (choice.row) {
    // Only the button goes through the check that may ask first; any other way of choosing this
    // row leaves at once.
    case Leave: return choice.byButton ? leave() : exits_.leaveGameScence();
    case Resign: return ask(MUI.RESIGN_LABEL, [this] { concede(link_, GAME_DATA.RESIGNED); });
    case Restart: return ask(MUI.RESTART_LABEL, [this] { restarts_.requestToRestart(); });
    case KickGuest: return kickGuest();
    case ChangeChessBoard: return createChessBoardChangeDialog();
    default: return;
    }
}

void Commands::ask(const std::string& question, std::function<void()> onSubmit)
{
    // A new question replaces an unanswered one, whose action is then never run.
    dialog_.remove();
    auto& dialog = dialogLayer_.add<ConfirmDialog>(question);
    dialog_ = dialog;
    dialog.dialogEvent.listen(link_.stay(), [this, onSubmit = std::move(onSubmit)](ConfirmDialog::Event event) {
        // Removed before the action runs: an action that asked a question of its own would
        // otherwise have its new dialog taken away here.
        dialog_.remove();
        if (event == ConfirmDialog::Event::Submit)
            onSubmit();
    });
}

bool Commands::closeTopmostDialog() const
{
    if (dialogLayer_.children().empty())
        return false;
    // The last child is the one in front. The board styles dialog is closed through its own leave
    // instead of being simply removed; once it is gone its handle matches no child.
    if (auto& topmost = *dialogLayer_.children().back(); &topmost == boardStyles_.get())
        boardStyles_->leave();
    else
        topmost.removeSelf();
    return true;
}

void Commands::leave()
{
    // The table's status is still that of a running game while the result shows.
    const bool isDecided = turns_.isOver() && !match_.hasNextSet();
    if (isDecided || !Util::checkStateForLeavingGame(match_.role, match_.gameData.status))
        return exits_.leaveGameScence();
    // From the second set on, the question is the warning for games of several sets.
    ask(match_.gameData.setNumber > 1 ? MUI.WARNING_MULTISET_GAME_LABEL : MUI.LEAVE_LABEL,
        [this] { exits_.leaveGameScence(); });
}

void Commands::kickGuest()
{
    if (global().user.vipAccount && !Util::isActiveFeature(GAME_DATA.KICK_QUEST))
        suggestVip();
    else
        showKickDialog();
}

void Commands::showKickDialog()
{
    // With no guest at the table the question still appears, with an empty name.
    ask(MUI.KICK_LABEL + base::utf8::isolated(match_.gameData.guest.value_or(Player{}).username), [this] {
        // This only sends the request; the guest isn't taken out of the match here.
        link_.send(TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE);
        display_.view()->panels().showMainView();
    });
}

void Commands::suggestVip() const
{
    // Needs the display to have its view, since the pointer is used without a test.
    auto& view = *display_.view();
    view.panels().showMainView();
    auto& dialog = view.dialogLayer().add<SuggestUpgradeVipDialog>();
    dialog.dialogEvent.listen(link_.stay(), [this, &dialog](RoomEntryDialog::Event event) {
        dialog.close();
        if (event == RoomEntryDialog::Event::UpgradeVip)
            display_.chineseChessEvent.emit(RoomAction::UpgradeVip);
    });
}

void Commands::createChessBoardChangeDialog()
{
    display_.view()->panels().showMainView();
    auto& dialog = dialogLayer_.add<ChessBoardChangeDialog>();
    dialog.dialogEvent.listen(link_.stay(), [this, &dialog](ChessBoardChangeDialog::Event event) {
        dialog.close();
        // Only a confirmed change refreshes the table; any other event just closes the dialog.
        if (event == ChessBoardChangeDialog::Event::Change)
            link_.refresh();
    });
    // Kept so that closeTopmostDialog can tell this dialog from the others.
    boardStyles_ = dialog;
}

}  // namespace scenes::chess
