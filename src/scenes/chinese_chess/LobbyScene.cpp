/*
 * Runs the lobby of chess tables: it shows the list, lets the user join or create a table, and
 * takes him to his seat or back home. Taps in the browser become calls on seating_, server
 * messages are handed by type to the browser or to seating_, and the signals of seating_ lead back
 * here. The ways out that go through leave share isLeaving_ and one timer, so list answers are
 * ignored once a departure has begun. Open dialogs are kept in handles, which also decide whether
 * refreshes and invitations are held back.
 */
#include "scenes/chinese_chess/LobbyScene.h"

#include "core/Alert.h"
#include "core/Global.h"
#include "core/Network.h"
#include "scenes/TableJoin.h"
#include "scenes/chinese_chess/lobby/FreeRubyOffer.h"
#include "scenes/chinese_chess/lobby/TableBrowser.h"
#include "scenes/lobby/PasswordPrompt.h"
#include "views/TextField.h"
#include "views/chinese_chess/lobby/CreateChineseChessDialog.h"
#include "views/chinese_chess/lobby/TopBar.h"
#include "views/lobby/TableList.h"

namespace scenes::chess {
namespace {

using protocol::chess::TableSummary;

// The wait between stopping the list's drawing and running the way out, in leave.
constexpr auto leavingDelay = 300ms;
// How long a finished create dialog stays, already hidden, before it is closed.
constexpr auto dialogLinger = 200ms;

}  // namespace

void LobbyScene::createScene()
{
    // Starts from clean cookies, so nothing of an earlier table or scene is carried into this
    // visit.
    global().cookies.chineseChess = {};
    global().cookies.previousScence.reset();
    ThreeViewScene::createScene();

    // The browser must exist before the next line, which hangs the ruby offer on its scroll view.
    addBrowser();
    mainGroup().add<FreeRubyOffer>(browser_->list.scrollView()).onTap([this] { showEarningRubyDialog({}); });
    createActionBar(mainGroup(), [this] { goBack(); });
    renderSwipeIcon();
    followSeating();
}

void LobbyScene::addBrowser()
{
    browser_ = &mainGroup().add<TableBrowser>();
    // Holds the browser's refresh for as long as the create dialog's handle is set.
    browser_->holdsRefresh = [this] { return static_cast<bool>(createChineseChessDialog_); };
    browser_->tableTapped.listen(lifetime(), [this](const TableSummary& table) { touchOnGameItem(table); });
    browser_->topBar.tabTouched.listen(lifetime(), [this](int filter) { browser_->changeTab(filter); });
    browser_->topBar.createPressed.listen(lifetime(), [this] { showCreateChineseChessDialog(); });
    browser_->list.scrollView().touched.listen(lifetime(), [](const Touch&) { hideKeyboard(); });
}

void LobbyScene::followSeating()
{
    seating_.joinFailed.listen(lifetime(), [this] { browser_->deactiveIndicator(); });
    seating_.chairTaken.listen(lifetime(), [this] { browser_->getTableList(); });
    // The role is copied into the inner lambda, because that runs only after the leaving delay,
    // when the signal's argument is gone.
    seating_.seated.listen(lifetime(), [this](Role role) { leave([role] { fadeTo(chessRoomFor(role).value()); }); });
}

void LobbyScene::enterScene()
{
    listenToServer();
    listenToNotices();
    listenToApplication();
    global().cookies.isCategoryToLobby = false;
    global().cookies.isPlayingGame = false;
    browser_->getTableList();
}

void LobbyScene::exitScene()
{
    // The filter is a reference into the session, so the assignment changes what the next visit
    // starts with: a user who was looking at playing tables only comes back to the hot ones.
    if (int& filter = global().session.chineseChess_filter; filter == GAME_DATA.PLAYING_TABLES_ONLY)
        filter = GAME_DATA.HOT_TABLE_ONLY;
}

void LobbyScene::serverCallback(const ServerMessage& message)
{
    // Top players are the one answer passed to the base scene. It belongs to the common group, so
    // the check below then ends the call.
    if (message.is(GROUP.COMMON, TYPE.GET_TOP_PLAYERS))
        ThreeViewScene::serverCallback(message);
    if (message.group != GROUP.CHINESE_CHESS)
        return;

    // An invitation is dropped while the user is filling in a new table or a password, so that no
    // prompt interrupts him.
    const bool isBusy = createChineseChessDialog_ || textFieldPopup_;
    // A list that arrives during the departure matches no branch and is dropped, so the list that
    // has stopped drawing is not filled again.
    if (message.type == TYPE.GET_CHINESE_CHESS_TABLES && !isLeaving_)
        browser_->getTableListCallback(message);
    else if (message.type == TYPE.CREATE_CHINESE_CHESS_TABLE)
        seating_.createTableCallback(message);
    else if (message.type == TYPE.USER_JOINS_CHINESE_CHESS_TABLE)
        seating_.joinTableCallback(message);
    else if (message.type == TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST)
        seating_.joinTableAsGuestCallback(message);
    else if (message.type == TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE && !isBusy)
        seating_.isInvitedCallback(message);
}

void LobbyScene::cannotConnectToServerCallback()
{
    browser_->updateTableList();
}

void LobbyScene::applicationResume()
{
    browser_->getTableList();
}

void LobbyScene::touchOnGameItem(const TableSummary& table)
{
    // Copies the id and not the table, since the password prompt may call this long after the tap,
    // when the reference is no longer valid.
    const auto join = [this, id = table.id](std::optional<std::string> password) {
        seating_.joinChineseChessGameWithId({id, std::move(password)});
    };
    // The restriction is tested before the password, so the user is not asked for one to a table
    // he may not enter.
    if (showsNewTables() && isOffLimits(table))
        global().alert->show(offLimitsText(), {MUI.DISMISS_BUTTON_LABEL});
    else if (table.password)
        textFieldPopup_ = promptPassword(mainGroup(), {lifetime(), join});
    else
        join(std::nullopt);
}

void LobbyScene::showCreateChineseChessDialog()
{
    // A second press while the dialog's handle is set must not stack another dialog on the first.
    if (createChineseChessDialog_)
        return;
    auto& dialog =
        group().add<views::chess::CreateChineseChessDialog>(global().cookies.settingsOf(GAME_ID::CHINESE_CHESS));
    dialog.dialogEvent.listen(lifetime(), [this, &dialog](const auto& terms) {
        // The dialog also reports without terms; then no table is created, but it is put away in
        // the same manner.
        if (terms)
            seating_.createChineseChessGame(*terms);
        dialog.setVisible(false);
        // The timer is bound to the dialog's own lifetime, so it does not reach a dialog that the
        // back button has closed meanwhile.
        engine::after(dialogLinger, dialog.lifetime(), [&dialog] { dialog.close(); });
    });
    createChineseChessDialog_ = dialog;
}

void LobbyScene::showMainView()
{
    browser_->list.scrollView().scrollToStart();
    ThreeViewScene::showMainView();
}

bool LobbyScene::closesPane()
{
    if (isCentered())
        return false;
    showMainView();
    return true;
}

void LobbyScene::getTopRubyPlayers()
{
    global().network->httpRequest({GROUP.COMMON, TYPE.GET_TOP_PLAYERS});
}

Util::MenuGroup LobbyScene::getRightViewSystemData() const
{
    auto menu = ThreeViewScene::getRightViewSystemData();
    // The Following row is offered to VIP accounts only.
    if (!global().user.vipAccount)
        std::erase(menu.data, Util::MenuRow::Following);
    return menu;
}

void LobbyScene::languageChanged()
{
    relabelPanes();
    browser_->topBar.changeLanguage();
}

void LobbyScene::onBackEvent()
{
    // Back undoes one thing at a time: a dialog of the base scene, then the create dialog, then
    // the password prompt, and only when none is open the pane or the lobby itself.
    if (isDialogActive())
        closeDialog();
    else if (createChineseChessDialog_)
        createChineseChessDialog_->close();
    else if (textFieldPopup_)
        textFieldPopup_->close();
    else
        goBack();
}

void LobbyScene::goBack()
{
    // An open pane takes the back event for itself, so leaving needs a second one. Once a
    // departure has begun, going home does not replace it; a seat still can, as it calls leave
    // directly.
    if (!closesPane() && !isLeaving_)
        leave([this] { gotoCategory(); });
}

void LobbyScene::gotoHistoryInfoGame()
{
    if (!isLeaving_)
        ThreeViewScene::gotoHistoryInfoGame();
}

void LobbyScene::leave(std::function<void()> open)
{
    // The flag is set before the wait, so messages and taps that come during the 300 ms already
    // find the scene leaving.
    isLeaving_ = true;
    browser_->list.stopDrawing();
    departure_.once(leavingDelay, std::move(open));
}

}  // namespace scenes::chess
