/*
 * Assembles the parts of the room around the board and passes calls and events between them. One
 * table record is held here and read by several parts through references, so it is changed in
 * place and the parts are then told to update. Presses and expired clocks are turned into events
 * on one signal, which the owner of the view listens to. New game data reaches the screen only
 * with a following updateStatus(), since storing it redraws nothing.
 */
#include "views/chinese_chess/View.h"

#include "core/Global.h"
#include "core/constants/Edition.h"
#include "core/util/GameRules.h"
#include "platform/Ads.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/chinese_chess/FinishLayer.h"
#include "views/chinese_chess/RoomFrame.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/chinese_chess/TableStatus.h"
#include "views/chinese_chess/ViewerList.h"
#include "views/home/Preference.h"

namespace views::chess {
namespace {

using protocol::Role;
using Util::MenuRow;

Preference& addMenu(Group& panel, const Table& table)
{
    // The menu is a copy, so removing the row for a tournament leaves the fixtures of other tables
    // unchanged.
    auto menu = Util::getFixturesWithRole(table.role);
    if (table.isTournamentMatch())
        std::erase(menu.fixtures.data, MenuRow::KickGuest);
    return panel.add<Preference>(menu.systems, menu.fixtures, layout::menuWidth());
}

// Fills in avatar, money and level, so that code reading the stored players may dereference these
// three. updateUsersMoney() relies on this for the bottom player's money.
Player withDefaults(Player player)
{
    player.avatar = player.avatar.value_or(defaultAvatar);
    player.money = player.money.value_or(0);
    player.level = player.level.value_or(0);
    return player;
}

}  // namespace

// The group is passed twice: once as the parent of the view, and once as the thing its side panels
// slide.
View& newChineseChessView(Group& content, const View::Setup& setup)
{
    return content.add<View>(content, setup);
}

// Members are initialized in the order of their declaration, and this order matters. The table
// record comes first because parts keep references to it, the panels come before the parts that
// take them, and the dialog layer comes before the viewer list. The order of adding also decides
// which part lies in front.
View::View(Group& content, const Setup& setup)
    : table_{setup.gameData, setup.role, withDefaults({}), withDefaults({})}, panels_(add<SidePanels>(content)),
      frame_(add<RoomFrame>(panels_)), players_(add<PlayerBars>(panels_, chineseChessEvent)),
      bottomGroup_(add<BottomStrip>(setup.role, panels_, chineseChessEvent)),
      clocks_(add<room::GameClocks>({.role = setup.role,
                                     .stepTime = table_.stepTime(),
                                     .topAt = {layout::clocksLeft(), layout::topStripMiddle()},
                                     .bottomAt = {layout::clocksLeft(), layout::bottomStripMiddle()}})),
      status_(add<TableStatus>(table_)),
      captured_(add<CapturedBars>(*this, setup.gameData.isMystery, setup.isPinTopBar, panels_, chineseChessEvent)),
      chat_(add<TableChat>()), stake_(add<TableStake>(setup.showBetCombobox)),
      tournament_(add<TournamentPanel>(table_, chineseChessEvent)), popupLayer_(addGroup()),
      dialogLayer_(panels_.addStillLayer(*this)), menu_(addMenu(panels_.rightView(), table_)),
      info_(panels_.leftView().add<TableInfo>()),
      viewers_(panels_.leftView().add<ViewerList>(TableInfo::bottom(), dialogLayer_, panels_, chineseChessEvent)),
      invitations_(panels_.leftView().add<InviteList>(table_, panels_, chineseChessEvent))
{
    // The swipe layer is added after the popup and dialog layers and would lie over them, so both
    // are brought forward again, dialogs last to cover popups.
    panels_.addSwipeLayer(*this);
    popupLayer_.toFront();
    dialogLayer_.toFront();
    connectParts();
    connectClocks();
    // The clocks stay hidden until updateStatus() finds a game in progress.
    setClockVisible(false);
    captured_.updateDeathChessTopBar(setup.eatingLists.blueList);
    captured_.updateDeathChessBottomBar(setup.eatingLists.redList);
}

void View::connectParts()
{
    menu_.preferenceEvent.listen(lifetime(), [this](MenuRow row) { chineseChessEvent.emit(MenuChoice{row}); });
    panels_.leftShown.listen(lifetime(), [this] {
        // A host whose table is still NEW has nobody to play with, so opening the left panel asks
        // for the invite list instead of the table's info.
        const bool isAlone = table_.is(Role::Host, Constants::GAME_STATUS.NEW);
        chineseChessEvent.emit(isAlone ? RoomAction::ShowInviteList : RoomAction::ShowInfo);
    });
    status_.inviteReleased.listen(lifetime(), [this] { panels_.showLeftView(); });
    status_.startReleased.listen(lifetime(), [this] {
        // The chosen stake is applied before the event goes out, so that a listener reading
        // stake().bet() gets the new amount.
        stake_.applyChoice();
        chineseChessEvent.emit(table_.role == Role::Guest ? RoomAction::Ready : RoomAction::Start);
    });
}

void View::connectClocks()
{
    clocks_.warning.listen(lifetime(), [this](bool isLit) {
        frame_.showTimeout(isLit);
        clocks_.bottom.total.setColor(isLit ? COLOR::RED : COLOR::WHITE);
    });
    // Viewers still see the warning, but their clocks never report an expired time.
    if (table_.role == Role::Viewer)
        return;
    // All three clocks send the same event, so a listener cannot tell from it which one ran out.
    // The top player's turn clock is not among them.
    for (auto* timeUp :
         {&clocks_.bottom.turn.timeUpEvent, &clocks_.bottom.total.timeUpEvent, &clocks_.top.total.timeUpEvent})
        timeUp->listen(lifetime(), [this] { chineseChessEvent.emit(RoomAction::TimeUp); });
}

bool View::goBack()
{
    if (dialogLayer_.children().empty())
        return panels_.closeIfOpen();
    // The last child is the dialog in front. One call closes one dialog, and popups such as the
    // result are not affected.
    dialogLayer_.children().back()->removeSelf();
    return true;
}

// Besides the two values kept by contract, the number of the current game is kept too. The old
// values must be copied before the final move, because `first` refers to the record which that
// move overwrites. In a view built for game 2 of 3, showFinishGame() therefore goes on comparing 2
// with 3.
void View::updateGameData(protocol::chess::TableDetails gameData)
{
    const auto& first = table_.gameData;
    gameData.time = first.time;
    gameData.currentSet = first.currentSet;
    gameData.setNumber = first.setNumber;
    table_.gameData = std::move(gameData);
}

void View::updateTopView(const Player& player, int winCount)
{
    table_.top = withDefaults(player);
    players_.showTop(table_.top, winCount);
    // Without a remaining time the total clock keeps what it shows.
    if (player.remainingTime)
        clocks_.top.total.reset(*player.remainingTime);
}

void View::updateBottomView(const Player& player, int winCount)
{
    table_.bottom = withDefaults(player);
    players_.showBottom(table_.bottom, winCount);
    if (player.remainingTime)
        clocks_.bottom.total.reset(*player.remainingTime);
}

// The bottom player may be either the winner or the loser, so both are compared by name. A record
// without money leaves the balance unchanged.
void View::updateUsersMoney(const Player& winner, const Player& loser)
{
    Player& bottom = table_.bottom;
    for (const Player* player : {&winner, &loser}) {
        if (player->username == bottom.username && player->money)
            bottom.money = player->money;
    }
    if (bottom.username == global().user.username)
        global().user.money = *bottom.money;
}

void View::updateStatus(protocol::GameStatus status)
{
    // The record has to be written first: status_.update() and showsClocks() read the status from
    // it, not from the argument.
    table_.gameData.status = status;
    const bool isNotPlaying = Util::getDisableValueFromStatusForRestartAndResignBtn(status);
    menu_.setDisabled(MenuRow::KickGuest, Util::getDisableValueFromStatusForKickBtn(status));
    menu_.setDisabled(MenuRow::Resign, isNotPlaying);
    menu_.setDisabled(MenuRow::Restart, isNotPlaying);
    bottomGroup_.setResignDisabled(isNotPlaying);
    status_.update();
    setClockVisible(status_.showsClocks());
}

void View::setClockVisible(bool visible)
{
    clocks_.setVisible(visible);
    status_.line.setClockVisible(visible);
}

void View::showPauseStatus()
{
    status_.line.setStatus(MUI.CHINESE_TABLE_IS_PAUSED);
}

// Clears the line and does not bring back the text from before the pause; a later updateStatus()
// may set one.
void View::hidePauseStatus()
{
    status_.line.setStatus("");
}

void View::setDisabled(MenuRow row, bool disabled)
{
    menu_.setDisabled(row, disabled);
}

void View::updateInfo(const rules::chess::CapturedLists& eatingLists, std::vector<Player> viewers,
                      const TableFacts& info)
{
    // Changes only the amount. The stake chooser stays, unlike with changeBetAmount().
    stake_.updateMoney(info.bet);
    info_.update(eatingLists, info);
    viewers_.updateViewersList(std::move(viewers));
}

// The count is set separately from the list, so a new list alone does not change the number shown
// in either place.
void View::updateViewers(std::size_t count)
{
    status_.line.setViewers(count);
    viewers_.updateViewers(count);
}

void View::updateViewersList(std::vector<Player> viewers)
{
    viewers_.updateViewersList(std::move(viewers));
}

bool View::isBannedViewer(const std::string& username) const
{
    return viewers_.isBannedViewer(username);
}

void View::showFinishGame(const Outcome& outcome)
{
    panels_.showMainView();
    // True for the last game of a match, and so for a single game, where both are 1. The
    // advertisement is further limited to tables without a stake and to users whose cookie
    // switches it on.
    if (table_.gameData.currentSet == table_.gameData.setNumber) {
        hasLastSetEnded_ = table_.role == Role::Host;
        if (stake_.bet() == 0 && global().cookies.isActiveAdmob == true)
            global().platform.ads.showInterstitial(Constants::AD_UNIT_ID);
    }
    if (!finishLayer_)
        finishLayer_ = popupLayer_.add<FinishLayer>(table_, outcome, chineseChessEvent);
}

// The flag behind isAddComboboxRuby() is not reset, so its answer outlives the result layer.
void View::closeFinishGame()
{
    finishLayer_.remove();
}

// The returned reference is good only while this popup exists, which is at most until the next
// call.
RestartPopup& View::showRestartGame(protocol::chess::RestartReason reason)
{
    panels_.showMainView();
    restartGame_.remove();
    restartGame_ = popupLayer_.add<RestartPopup>(table_, reason);
    return *restartGame_;
}

}  // namespace views::chess
