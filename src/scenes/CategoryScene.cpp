/*
 * Runs the home screen, where the user picks a room, with a pane to either side. The entries are
 * revealed once both the profile and the room feed have arrived, in whichever order. A tap stores
 * the room type and leads to the tournaments, to the key dialog, or to a JOIN_ROOM request whose
 * success brings joinCorrectRoomType to the lobby. createScene must come before enterScene,
 * because the feed and the server callbacks write to the entries it builds.
 */
#include "scenes/CategoryScene.h"

#include "core/Global.h"
#include "core/IAPService.h"
#include "core/Network.h"
#include "core/util/Account.h"
#include "scenes/Environment.h"
#include "scenes/home/Prompts.h"
#include "views/ActionBar.h"
#include "views/Controls.h"
#include "views/HomeBackground.h"
#include "views/dialogs/LoadingDialog.h"
#include "views/dialogs/UpgradeVipAndJoinRoomDialog.h"
#include "views/dialogs/UseKeyJoinRoomDialog.h"
#include "views/home/AboutPanel.h"
#include "views/home/HomeHint.h"
#include "views/home/RoomEntries.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace scenes {
namespace {

constexpr auto slideTime = 100ms;
constexpr int visitsWithHint = 2;
constexpr Size sideButtonSize{32, 32};
constexpr double sideButtonInset = 20;
constexpr double addressY = 12;

/// The levels that a room is meant for.
struct RoomLevels {
    // Both bounds are inclusive, and roomType is what chosenRoom and setLocked go by.
    int roomType;
    int lowest;
    int highest;
    const char* text;
};

std::array<RoomLevels, 3> roomLevels()
{
    // The ranges may overlap: level 2 fits the first two rooms, level 3 only the second, and from
    // level 4 on only the last, which has no upper end.
    return {{{GAME_DATA.ROOMFREE, 1, 2, "1-2"},
             {GAME_DATA.ROOMNORMAL, 2, 3, "2-3"},
             {GAME_DATA.ROOMPROFESSIONAL, 4, std::numeric_limits<int>::max(), "4+"}}};
}

bool isLocked(const RoomLevels& room)
{
    const int level = Util::getExperienceGameLevel(1);
    // A level can be too high as well as too low: level 3 is locked out of "1-2" and level 1 out
    // of "4+". Premium users pass everywhere, and an unknown premium state counts as not premium.
    return !global().user.premiumUser.value_or(false) && (level < room.lowest || level > room.highest);
}

/// Those of the room that the user tapped last; nothing for the tournaments.
std::optional<RoomLevels> chosenRoom()
{
    for (const auto& room : roomLevels()) {
        if (room.roomType == global().roomType)
            return room;
    }
    return std::nullopt;
}

}  // namespace

void CategoryScene::createScene()
{
    prompts::askForRating();
    global().IAPService->initialize();
    std::ranges::sort(global().cookies.gameSettings[GAME_ID::CHINESE_CHESS].bet);
    // Whatever screen a history was to lead back to, from here none is.
    global().cookies.previousScence.reset();

    // This has to precede the additions below, which all go into groups that it makes.
    ThreeViewScene::createScene();
    addBackground();
    addEntries();
    addSideButtons();
    createActionBar(mainGroup());
    dialogLoading_ = mainGroup().add<LoadingDialog>();
    showFirstRunHint();
    prompts::demandNewPassword(lifetime(), [this] { showAccountInfoDialog({.isShowEditAccountInfo = true}); });
    getTopRubyPlayers();
}

void CategoryScene::addBackground()
{
    addHomeBackground(mainGroup());
    mainGroup().add<Label>({.text = GAME_URL, .at = {CENTER_X, addressY}, .textColor = COLOR::BLACK});
}

void CategoryScene::addEntries()
{
    entries_ = &mainGroup().add<RoomEntries>();
    // These listeners are in place before enterScene starts the feed, so its first results find
    // the entries ready.
    entries_->chosen.listen(lifetime(), [this](int roomType) { choose(roomType); });
    feed_.counts.listen(lifetime(), [this](const auto& counts) { entries_->showCounts(counts); });
    feed_.tournaments.listen(lifetime(), [this](const auto& summary) { entries_->showTournaments(summary); });
    feed_.loaded.listen(lifetime(), [this] { finishLoading(); });
    // A bought key leads back to the key dialog, which chooses its form again from the new key
    // count.
    feed_.keyPurchased.listen(lifetime(), [this] { showDialogBuyKey(); });
}

void CategoryScene::addSideButtons()
{
    // While a pane is open, each of them only closes it.
    const auto whenCentered = [this](auto action) {
        // The action is copied into the closure, because the parameter is gone by the time the
        // button is released.
        return [this, action] { isCentered() ? (this->*action)() : showMainView(); };
    };
    const bool hasNews = global().cookies.timesNotificateVipFeature < TIMESNOTIFICATE_VIP_FEATURE;

    rightSlider_ = &renderSwipeIcon();
    mainGroup().add<Button>({.at = {sideButtonInset, CENTER_Y},
                             .size = sideButtonSize,
                             .images = withoutHighlight("btn_home_top"),
                             .onRelease = whenCentered(&CategoryScene::showTopPlayers)});
    homeSettingBtn_ =
        &mainGroup().add<Button>({.at = {WIDTH - sideButtonInset, CENTER_Y},
                                  .size = sideButtonSize,
                                  .images = withoutHighlight(hasNews ? "btn_home_setting_new" : "btn_home_setting"),
                                  .onRelease = whenCentered(&CategoryScene::showRightView)});
    mainGroup().add<Button>({.at = {WIDTH - STANDARD_SIZE / 2, STANDARD_SIZE / 2},
                             .images = withHighlight("btn_info"),
                             .onRelease = whenCentered(&CategoryScene::showAboutPanel)});
}

void CategoryScene::showFirstRunHint()
{
    // With a limit of 2, the hint appears at counts 0 and 1 and no longer from 2 on.
    if (auto& visits = global().cookies.timesPlaying; visits < visitsWithHint) {
        ++visits;
        introduceGroup_ = group().add<HomeHint>();
    }
}

void CategoryScene::showTopPlayers()
{
    showLeftView();
    // The flag is read and set in one step, so opening the pane again does not repeat the request.
    if (!std::exchange(isToplistLoaded_, true))
        getTopRubyPlayers();
}

void CategoryScene::showAboutPanel()
{
    openDialog<AboutPanel>();
}

void CategoryScene::updateSiderAndButton(bool visible)
{
    homeSettingBtn_->setVisible(visible);
    rightSlider_->setVisible(visible);
}

void CategoryScene::moveMainView(double x)
{
    engine::tween(group(), {.time = slideTime, .x = x});
}

void CategoryScene::enterScene()
{
    // The listeners come before the requests below, so that no answer can arrive unheard.
    listenToServer();
    listenToNotices();
    listenToApplication();
    requestEnvironment();
    global().settings.currentVersion = VERSION;
    // Reset before polling, so that each entry waits for a fresh profile before a room can be
    // chosen.
    isProfileLoaded_ = false;
    pollProfile();
    feed_.start();
}

void CategoryScene::serverCallback(const ServerMessage& message)
{
    // The base class and the feed hear each message first, so the branches below work with what
    // those have already taken in.
    ThreeViewScene::serverCallback(message);
    feed_.hear(message);

    if (message.is(GROUP.USER, TYPE.JOIN_ROOM) && message.succeeded()) {
        joinCorrectRoomType();
    } else if (message.is(GROUP.COMMON, TYPE.GET_ENVIRONMENT) && message.hasData()) {
        const auto environment = message.dataAs<protocol::Environment>();
        storeGameEnvironment(environment);
        storeServiceEnvironment(environment);
        if (environment.vipAccount) {
            addRightGroup();
            // The first bar was made before this answer came. createActionBar removes the earlier
            // one, so repeated answers still leave a single bar.
            createActionBar(mainGroup());
        }
    }
}

void CategoryScene::profileArrived()
{
    // The flag must be set before finishLoading, which tests it.
    isProfileLoaded_ = true;
    checkLockRoom();
    finishLoading();
    // The request to open this game is cleared as it is read, so a later profile does not send the
    // user there again.
    if (std::exchange(global().session.opensCaro, false)) {
        global().cookies.currentGameId = GAME_ID::GOMOKU;
        joinGame(GAME_ID::GOMOKU);
        fadeTo(SCR_GOMOKU_LOBBY);
    }
}

void CategoryScene::checkLockRoom()
{
    for (const auto& room : roomLevels())
        entries_->setLocked(room.roomType, isLocked(room));
}

void CategoryScene::finishLoading()
{
    // Called both when the profile arrives and when the feed is loaded: the first call returns
    // here, the second goes on. Once the dialog is removed, further calls do nothing, so the
    // password suggestion is not repeated.
    if (!dialogLoading_ || !isProfileLoaded_ || !feed_.isLoaded())
        return;
    dialogLoading_.remove();
    prompts::suggestStrongerPassword(lifetime(), [this] { changePassword(); });
    entries_->reveal();
}

void CategoryScene::choose(int roomType)
{
    // Until the profile is here the user's level and premium state are not settled, so the tap is
    // ignored.
    if (!isProfileLoaded_)
        return;
    // Stored before chosenRoom is called, since that looks the room up by this value.
    global().roomType = roomType;
    if (const auto room = chosenRoom(); !room)
        gotoTournamentLobby();
    else if (isLocked(*room))
        showDialogBuyKey();
    else
        checkValidJoinRoomType(roomType);
}

void CategoryScene::showDialogBuyKey()
{
    using Event = RoomEntryDialog::Event;
    // The room is looked up again because a key purchase also leads here without a new tap. If
    // tournaments were chosen last there is no room, and no dialog opens.
    const auto room = chosenRoom();
    if (!room)
        return;
    // The room type is kept by value, so the answer applies to the room the dialog was opened for,
    // even if the global choice has changed since.
    const auto onEvent = [this, roomType = room->roomType](Event event) {
        closeDialog();
        if (event == Event::UpgradeVip)
            showVipAccountDialog();
        else if (event != Event::Close)
            checkValidJoinRoomType(roomType);
    };

    showMainView();
    const bool needsVip = !Util::isActiveFeature(GAME_DATA.NO_REQUIRE_KEY);
    // With 2 keys and no active feature, the key dialog opens; with 0 keys, the upgrade dialog.
    // When the feature is active the upgrade dialog opens whatever the number of keys, with
    // needsVip false.
    if (needsVip && feed_.keyCount() > 0)
        openDialog<UseKeyJoinRoomDialog>(feed_.keyCount()).dialogEvent.listen(lifetime(), onEvent);
    else
        openDialog<UpgradeVipAndJoinRoomDialog>(needsVip, room->text).dialogEvent.listen(lifetime(), onEvent);
}

void CategoryScene::joinCorrectRoomType()
{
    auto& cookies = global().cookies;
    // If a pane is open when the server's consent arrives, it is closed instead of entering the
    // lobby. Otherwise only the first game item counts, and nothing happens if it is missing or
    // not playable.
    if (!isCentered()) {
        showMainView();
    } else if (!cookies.gameItems.empty() && cookies.gameItems.front().playable) {
        cookies.currentGameId = cookies.gameItems.front().gameId;
        joinGame(cookies.currentGameId);
        gotoLobby();
    }
}

void CategoryScene::checkValidJoinRoomType(int roomType)
{
    global().network->tcpSend({GROUP.USER, TYPE.JOIN_ROOM, protocol::JoinRoom{roomType}});
}

void CategoryScene::joinGame(protocol::GameId game)
{
    global().network->tcpSend({GROUP.COMMON, TYPE.JOIN_GAME_CATEGORY, protocol::JoinGameCategory{game}});
}

void CategoryScene::leaveGame()
{
    global().network->tcpSend({GROUP.COMMON, TYPE.LEAVE_GAME_CATEGORY});
}

void CategoryScene::gotoLobby()
{
    // The mark is set before the move, so the lobby can already read it when it opens.
    global().cookies.isCategoryToLobby = true;
    ThreeViewScene::gotoLobby();
}

void CategoryScene::gotoTournamentLobby()
{
    global().cookies.isCategoryToLobby = true;
    ThreeViewScene::gotoTournamentLobby();
}

void CategoryScene::gotoHistoryInfoGame()
{
    gotoScene(SCR_CHINESE_CHESS_HISTORY_INFO, {.effect = Effect::CrossFade});
}

Util::MenuGroup CategoryScene::getRightViewFixturesData() const
{
    return {MUI.PREF_SYSTEM_INFO_MANAGEMENT, {Util::MenuRow::Language, Util::MenuRow::Logout}};
}

void CategoryScene::languageChanged()
{
    relabelPanes();
    entries_->changeLanguage();
}

void CategoryScene::onBackEvent()
{
    if (isLoggingOut())
        return;
    // Each press closes one thing, in this order: dialog, hint, pane. With nothing left to close,
    // the app exits; a pane does not hold this back while loading lasts.
    if (isDialogActive())
        closeDialog();
    else if (introduceGroup_)
        introduceGroup_->dismiss();
    else if (!isCentered() && !dialogLoading_)
        showMainView();
    else
        engine::runtime().requestExit();
}

void CategoryScene::onMenuEvent()
{
    // The menu key is ignored while a dialog or the hint is open, so the pane does not move
    // beneath it.
    if (!isLoggingOut() && !isDialogActive() && !introduceGroup_)
        toggleRightView();
}

}  // namespace scenes
