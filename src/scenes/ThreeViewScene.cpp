/*
 * Carries a screen of three sliding panes: top players on the left, the screen's own content in
 * the middle and a menu on the right. Swipes and menu taps end in the same show methods, and a
 * menu row then opens a dialog or another screen. Server answers come in through serverCallback.
 * There a successful profile change starts a poll that runs until the profile arrives, after which
 * the action bar is drawn again.
 */
#include "scenes/ThreeViewScene.h"

#include "core/Global.h"
#include "core/Logger.h"
#include "core/Media.h"
#include "core/Network.h"
#include "core/PushRegistration.h"
#include "core/util/Account.h"
#include "protocol/Rooms.h"
#include "scenes/Services.h"
#include "scenes/three_view/Panes.h"
#include "views/ActionBar.h"
#include "views/Controls.h"
#include "views/ProfileAnswers.h"
#include "views/Spinner.h"
#include "views/TextField.h"
#include "views/dialogs/ChangePasswordDialog.h"
#include "views/dialogs/ChooseLanguageDialog.h"
#include "views/dialogs/ConfirmDialog.h"
#include "views/dialogs/ExperienceDialog.h"
#include "views/dialogs/LoadingDialog.h"
#include "views/home/Preference.h"
#include "views/home/TopPlayer.h"

namespace scenes {
namespace {

using Util::MenuRow;

constexpr auto firstProfileDelay = 5ms;
constexpr auto profilePeriod = 1s;
constexpr auto passwordDialogLinger = 2s;
constexpr auto withdrawalTimeout = 1s;

constexpr Color haze{0.5, 0.5, 0.5, 0.1};
constexpr Size sliderSize{3, 32};
constexpr double sliderInset = 2;

}  // namespace

void ThreeViewScene::createScene()
{
    global().media->stopMusic();
    global().logger->print("[ThreeViewScene:createScene]");
    BaseScene::createScene();

    // The group owns the panes and panes_ only points to them. It must be set before the calls
    // below, because the group accessors and getCurrentPosition dereference it unchecked.
    panes_ = &group().add<Panes>();
    panes_->swiped.listen(lifetime(), [this](Position position) { swipeToPosition(position); });
    renderTransparent();
    addLeftGroup();
    addRightGroup();
}

void ThreeViewScene::overlayEnded()
{
    showMainView();
    reloadActionBar();  // The user may have chosen another avatar.
}

Group& ThreeViewScene::mainGroup() const
{
    return panes_->main;
}

Group& ThreeViewScene::leftViewGroup() const
{
    return panes_->left;
}

Group& ThreeViewScene::rightViewGroup() const
{
    return panes_->right;
}

Position ThreeViewScene::getCurrentPosition() const
{
    return panes_->current();
}

// Goes through the show methods and not straight to slideTo, so that a swipe also hides the
// keyboard or calls onLeftViewDisplayed, as a call from code does.
void ThreeViewScene::swipeToPosition(Position position)
{
    switch (position) {
    case POSITION_LEFT: return showLeftView();
    case POSITION_CENTER: return showMainView();
    case POSITION_RIGHT: return showRightView();
    }
}

void ThreeViewScene::showLeftView()
{
    panes_->slideTo(POSITION_LEFT);
    onLeftViewDisplayed();
}

void ThreeViewScene::showMainView()
{
    hideKeyboard();
    panes_->slideTo(POSITION_CENTER);
}

void ThreeViewScene::showRightView()
{
    hideKeyboard();
    panes_->slideTo(POSITION_RIGHT);
}

void ThreeViewScene::toggleRightView()
{
    // When the right pane is not shown and isCentered() is false, the call does nothing.
    if (getCurrentPosition() == POSITION_RIGHT)
        showMainView();
    else if (isCentered())
        showRightView();
}

void ThreeViewScene::renderTransparent()
{
    panes_->addRect({WIDTH, HEIGHT}, screenCenter(), haze);
}

// Draws the same mark near both edges of the main pane but returns only the right-hand one.
DisplayObject& ThreeViewScene::renderSwipeIcon()
{
    const auto picture = getImagePath("icon_slider.png");
    mainGroup().addImage(picture, sliderSize, {sliderInset, CENTER_Y});
    return mainGroup().addImage(picture, sliderSize, {WIDTH - sliderInset, CENTER_Y});
}

void ThreeViewScene::getTopRubyPlayers()
{
    global().network->tcpSend({GROUP.COMMON, TYPE.GET_TOP_PLAYERS});
}

void ThreeViewScene::addLeftGroup()
{
    leftViewGroup().clear();
    leftViewTopPlayer_ = leftViewGroup().add<TopPlayer>();
    // The view is made first and filled later: the list comes with the GET_TOP_PLAYERS answer,
    // which serverCallback passes to leftViewTopPlayer_.
    getTopRubyPlayers();
}

void ThreeViewScene::addRightGroup()
{
    // Cleared first because relabelPanes calls this again. Without it a second menu would be laid
    // over the old one.
    rightViewGroup().clear();
    auto& panel = rightViewGroup().add<Preference>(getRightViewSystemData(), getRightViewFixturesData());
    panel.preferenceEvent.listen(lifetime(), [this](MenuRow row) {
        // A tap closes the pane, so that what the row opens does not lie beneath it.
        showMainView();
        defaultRightViewListener(row);
    });
}

Util::MenuGroup ThreeViewScene::getRightViewSystemData() const
{
    using enum MenuRow;
    std::vector rows{AccountInformation, Transactions, MenuRow::Avatar, History, Vip, Ruby, FootballBetting, Following};
    // Only a VIP user gets the History row. The check is made when the menu is built, so a change
    // of status shows only after the next addRightGroup.
    if (!global().user.vipAccount)
        std::erase(rows, History);
    return {MUI.PREF_SYSTEM_PERSONAL_MANAGEMENT, std::move(rows)};
}

Util::MenuGroup ThreeViewScene::getRightViewFixturesData() const
{
    return {MUI.PREF_SYSTEM_INFO_MANAGEMENT, {MenuRow::Language, MenuRow::BackToCategory}};
}

void ThreeViewScene::defaultRightViewListener(MenuRow row)
{
    switch (row) {
    case MenuRow::AccountInformation: return showAccountInfoDialog();
    case MenuRow::Transactions: return showTransactionDialog();
    case MenuRow::Avatar: return showAvatarDialog();
    case MenuRow::History: global().cookies.isCategoryGoToHistoryGame = false; return gotoHistoryInfoGame();
    case MenuRow::Vip: return showVipAccountDialog();
    case MenuRow::Ruby: return showPaymentDialog();
    case MenuRow::FootballBetting: setScreenHistory(); return gotoFootballBetting();
    case MenuRow::Following: return gotoFollowing();
    case MenuRow::Language: return createChooseLanguage();
    case MenuRow::BackToCategory: return gotoCategory();
    case MenuRow::Logout: return createLogoutDialog();
    default: return;
    }
}

// Call it before leaving. It records this screen in the cookies as the previous one, as the
// football betting and history rows need.
void ThreeViewScene::setScreenHistory() const
{
    global().cookies.previousScence = sceneId_;
}

void ThreeViewScene::gotoHistoryInfoGame()
{
    setScreenHistory();
    global().logger->print("SCREEN_ID: " + sceneId_.value_or(""));
    fadeTo(SCR_CHINESE_CHESS_HISTORY_INFO);
}

// The right pane is rebuilt, since its labels are fixed when it is made. The left view changes its
// texts in place, which spares another request for the top players.
void ThreeViewScene::relabelPanes()
{
    addRightGroup();
    showMainView();
    if (leftViewTopPlayer_)
        leftViewTopPlayer_->changeLanguage();
}

void ThreeViewScene::closeDialog()
{
    if (dialog_)
        dialog_->close();
}

void ThreeViewScene::createChooseLanguage()
{
    openDialog<ChooseLanguageDialog>().dialogEvent.listen(lifetime(), [this](core::Language language) {
        closeDialog();
        // The language is set before the notice and languageChanged, so that whatever redraws on
        // them reads the new texts.
        Util::setLanguage(language);
        global().notice->fire(core::UserNotice::RELOAD_GUI);
        languageChanged();
    });
}

void ThreeViewScene::createLogoutDialog()
{
    openDialog<ConfirmDialog>(MUI.LOGOUT_LABEL).dialogEvent.listen(lifetime(), [this](ConfirmDialog::Event event) {
        closeDialog();
        if (event == ConfirmDialog::Event::Submit)
            logout();
    });
}

/// Both farewells need the token and the second ends it, so the sign-in screen, which drops it, opens last.
void ThreeViewScene::logout()
{
    forgetCredentials();
    global().network->isAuth = false;
    group().add<LoadingDialog>(true, true);

    // Runs when the push withdrawal ends or when the one-second limit passes, so a withdrawal that
    // gets no answer cannot hold the user here.
    const auto signOff = [this] {
        global().network->tcpSend({GROUP.USER, TYPE.LOGOFF_USER});
        gotoLogin();
    };
    logoutTimeout_.once(withdrawalTimeout, signOff);
    core::withdrawPushRegistration({lifetime(), signOff});
}

void ThreeViewScene::changePassword()
{
    using Event = ChangePasswordDialog::Event;
    showMainView();
    auto& page = openDialog<ChangePasswordDialog>();
    // Kept so that updateProfileCallback can close the page once the server has accepted the
    // change.
    passwordDialog_ = page;
    page.popupEvent.listen(lifetime(), [this](const Event& event) {
        // The change goes through services(), which outlives this screen, so leaving it does not
        // abandon the request.
        if (event.type == Event::Type::UpdateProfile)
            services().profileChanges.send(event.data);
        else
            closeDialog();
    });
}

void ThreeViewScene::createExperienceDialog()
{
    showMainView();
    openDialog<ExperienceDialog>().dialogEvent.listen(lifetime(), [this] { closeDialog(); });
}

void ThreeViewScene::showLoadingIndicator()
{
    // Further calls while a spinner is there add no second one.
    if (!loadingIndicator_)
        loadingIndicator_ = addSmallSpinner(mainGroup(), screenCenter());
}

void ThreeViewScene::pollProfile()
{
    // One timer serves both phases, so a single stop() ends the poll. Requests go out about 5 ms,
    // 1005 ms, 2005 ms and so on after the change, until an answer comes.
    timergetProfile_.once(firstProfileDelay, [this] {
        timergetProfile_.every(profilePeriod, [this] { getProfile(); });
        getProfile();
    });
}

void ThreeViewScene::serverCallback(const ServerMessage& message)
{
    if (message.is(GROUP.USER, TYPE.UPDATE_PROFILE)) {
        updateProfileCallback(message);
    } else if (message.is(GROUP.USER, TYPE.GET_PROFILE)) {
        // Stops on every GET_PROFILE answer, including one to a request made elsewhere.
        timergetProfile_.stop();
        Util::setProfile(message.dataAs<std::optional<protocol::Profile>>());
        reloadActionBar();
        profileArrived();
    } else if (message.type == TYPE.GET_TOP_PLAYERS && message.succeeded() && leftViewTopPlayer_) {
        leftViewTopPlayer_->reload(message.dataAs<std::vector<protocol::TopPlayer>>());
    }
}

void ThreeViewScene::updateProfileCallback(const ServerMessage& message)
{
    announceProfileChange(message);
    // A refused change is announced above and goes no further: nothing is polled, and the password
    // page stays open for another try.
    if (!message.succeeded() || !message.hasData())
        return;

    pollProfile();
    // The page stays two seconds more, so that the result can be read. The delay hangs on the
    // page's own lifetime, so if the user closes it sooner, nothing is left to run on a page that
    // is gone.
    if (passwordDialog_)
        engine::after(passwordDialogLinger, passwordDialog_->lifetime(), [this] { passwordDialog_->close(); });
}

}  // namespace scenes
