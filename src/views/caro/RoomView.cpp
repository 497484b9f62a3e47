/*
 * Assembles the table's screen around the board: two player bars, clocks, status controls,
 * toggles, a time warning and panels that open on demand. User actions leave as events on
 * gomokuBoardEvent, and the room answers by calling the show, close and update methods.
 * updateStatus is the centre: it decides from the role and the game's status which controls are
 * seen and usable. Dialogs and panels are held in handles, which also tell whether one is open.
 */
#include "views/caro/RoomView.h"

#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/SelectableButton.h"
#include "views/caro/ChatBubbles.h"
#include "views/caro/PeoplePanels.h"
#include "views/caro/PlayerBar.h"
#include "views/caro/UserInfoDialog.h"
#include "views/room/GameClocks.h"

namespace views::caro {
namespace {

using namespace std::chrono_literals;
using protocol::GameStatus;
using protocol::Role;

constexpr auto defaultStepTime = 180s;  ///< For a table that does not say.
constexpr Size slotSize{64, 30};
constexpr Size toggleSize{48, 36};
constexpr double clocksFromSlot = 32;  ///< The pie's left edge, from the middle of the slot; the total clock follows.
constexpr double countBelowMiddle = 9;
constexpr double panelGap = 2;
constexpr Size warningSize{307, 12};
constexpr Size warningClockSize{28, 28};
constexpr double userInfoX = 108;  ///< The dialog's middle: its left edge lines up with the avatar's.

double bottomBarTop()
{
    return HEIGHT - ACTION_BAR_HEIGHT - PlayerBar::height();
}

}  // namespace

// The order of the steps matters. Clocks and controls are placed by the bars' middles, addToggles
// listens to the invite button that addControls makes, and addWarning needs the clocks.
RoomView::RoomView(Role role, std::chrono::seconds stepTime) : role_(role)
{
    // The user sits at the bottom: a guest plays O and a host X. A viewer sees the table from the
    // host's side.
    const bool isGuest = role == Role::Guest;
    top_ = &add<PlayerBar>(PlayerBar::Options{.top = 0, .stone = isGuest ? "x.png" : "o.png", .isTop = true});
    bottom_ = &add<PlayerBar>(PlayerBar::Options{.top = bottomBarTop(), .stone = isGuest ? "o.png" : "x.png"});
    top_->avatar().avatarEvent.listen(lifetime(), [this] { toggleUserInfo(); });
    bottom_->tapped.listen(lifetime(), [this] { gomokuBoardEvent.emit(OpenChat{}); });
    addClocks(stepTime);
    addControls();
    addToggles();
    addWarning();
    chat_ = &add<ChatBubbles>(PlayerBar::height(), bottomBarTop());
    panels_ = &addGroup();
}

void RoomView::addClocks(std::chrono::seconds stepTime)
{
    // A zero or negative step time counts as not given, so the turn clock does not start out
    // expired.
    if (stepTime <= 0s)
        stepTime = defaultStepTime;
    const double x = PlayerBar::slotX() - clocksFromSlot;
    clocks_ = &add<room::GameClocks>(room::GameClocks::Options{
        .role = role_, .stepTime = stepTime, .topAt = {x, top_->middle()}, .bottomAt = {x, bottom_->middle()}});
    for (auto* timeUp : {&clocks_->top.turn.timeUpEvent, &clocks_->bottom.turn.timeUpEvent})
        timeUp->listen(lifetime(), [this] { gomokuBoardEvent.emit(TimeUp{}); });
    // Both turn clocks report for everybody, but of the total clocks only the user's own does, and
    // a viewer has none of his own.
    if (role_ != Role::Viewer)
        clocks_->bottom.total.timeUpEvent.listen(lifetime(), [this] { gomokuBoardEvent.emit(TimeUp{}); });
    // They stay hidden until updateStatus sees the game being played, as the status controls use
    // the same slot.
    showClocks(false);
}

/// The status controls share the slot that the clocks take during a game.
void RoomView::addControls()
{
    const bool isGuest = role_ == Role::Guest;
    indicator_ = &addImage(getImagePath(isGuest ? "stt_start.png" : "stt_ready.png"), slotSize,
                           {PlayerBar::slotX(), top_->middle()});
    invite_ = &add<SelectableButton>(
        {.at = {PlayerBar::slotX(), top_->middle()}, .size = slotSize, .images = withHighlight("btn_invite")});
    invite_->setVisible(false);
    // One button serves both roles: it sends Ready for a guest and Start otherwise. It stays
    // disabled until updateStatus finds a status in which it may be pressed.
    action_ = &add<Button>(
        {.at = {PlayerBar::slotX(), bottom_->middle()},
         .size = slotSize,
         .images = withDisabled(isGuest ? "btn_ready" : "btn_start"),
         .onRelease = [this, isGuest] { isGuest ? gomokuBoardEvent.emit(Ready{}) : gomokuBoardEvent.emit(Start{}); }});
    action_->setDisabled(true);
    action_->setEnabled(false);
}

/// One panel at a time: selecting a toggle resets the others, and every change is reported, so that the room opens
/// or closes the panel that goes with it.
void RoomView::addToggles()
{
    viewers_ = &add<SelectableButton>(
        {.at = {PlayerBar::menuX(), top_->middle()}, .size = toggleSize, .images = withHighlight("btn_viewer")});
    // Enabled once the game is being played.
    viewers_->setEnabled(false);
    viewerCount_ = &add<Label>({.text = "0",
                                .at = {PlayerBar::menuX(), top_->middle() + countBelowMiddle},
                                .textFontSize = 10,
                                .textColor = palette::ivory,
                                .bold = true});
    infoToggle_ = &add<SelectableButton>(
        {.at = {PlayerBar::menuX(), bottom_->middle()}, .size = toggleSize, .images = withHighlight("btn_caro_info")});
    for (auto* toggle : {invite_, viewers_, infoToggle_})
        toggle->buttonEvent.listen(lifetime(), [this, toggle](bool selected) { toggled(*toggle, selected); });
}

void RoomView::toggled(SelectableButton& toggle, bool selected)
{
    // Only a selection resets the others. If a reset reports back into this method, it comes with
    // selected false and skips the loop, so resets cannot chase each other. The panel being closed
    // is then reported before the one being opened.
    if (selected) {
        for (auto* other : {invite_, viewers_, infoToggle_})
            if (other != &toggle)
                other->reset();
    }
    if (&toggle == infoToggle_)
        gomokuBoardEvent.emit(ShowMatchInfo{selected});
    else if (&toggle == viewers_)
        gomokuBoardEvent.emit(ShowViewerList{selected});
    else
        gomokuBoardEvent.emit(ShowInviteList{selected});
}

/// Only the user's own turn warns him, and only while his time is short.
void RoomView::addWarning()
{
    warning_ = &addGroup();
    warning_->addImage(getImagePath("timeout_top.png"), warningSize, {WIDTH / 2, PlayerBar::height()},
                       anchor::TopCenter);
    warning_->addImage(getImagePath("timeout_bottom.png"), warningSize, {WIDTH / 2, bottomBarTop()},
                       anchor::BottomCenter);
    // The centre is 32 + 14 + 4 = 50 points left of the slot's middle, which leaves 4 points
    // between this picture and the clocks.
    warning_->addImage(getImagePath("timeout_clock.png"), warningClockSize,
                       {PlayerBar::slotX() - clocksFromSlot - warningClockSize.width / 2 - 4, bottom_->middle()});
    warning_->setVisible(false);
    clocks_->warning.listen(lifetime(), [this](bool isLit) {
        warning_->setVisible(isLit);
        clocks_->bottom.total.setColor(isLit ? COLOR::RED : COLOR::WHITE);
    });
}

void RoomView::fill(PlayerBar& bar, const std::optional<protocol::caro::Seated>& player, int wins)
{
    bar.fill(player, wins);
    // A record without a remaining time leaves the total clock as it stands, rather than setting
    // it to zero.
    if (player && player->remainingTime)
        (&bar == top_ ? clocks_->top : clocks_->bottom).total.reset(*player->remainingTime);
}

void RoomView::updateTopView(const std::optional<protocol::caro::Seated>& player, int wins)
{
    fill(*top_, player, wins);
}

void RoomView::updateBottomView(const std::optional<protocol::caro::Seated>& player, int wins)
{
    fill(*bottom_, player, wins);
}

// A tap on the avatar opens the dialog, and a second one closes it. The dialog takes the name from
// the top bar and the last status set, or a default status if none has arrived. Each of its
// answers closes it as well, and goes on to the room as KickOut, Follow or Unfollow.
void RoomView::toggleUserInfo()
{
    if (userInfo_)
        return userInfo_.remove();
    auto& dialog = add<UserInfoDialog>(UserInfoDialog::Options{.status = status_.value_or(GameStatus{}),
                                                               .isOpponent = true,
                                                               .username = top_->username(),
                                                               .at = {userInfoX, PlayerBar::height()}});
    dialog.dialogEvent.listen(dialog.lifetime(), [this](const UserInfoDialog::Event& event) {
        using Type = UserInfoDialog::Event::Type;
        const std::string username = event.username;
        userInfo_.remove();
        if (event.type == Type::KickOut)
            gomokuBoardEvent.emit(KickOut{});
        else if (event.type == Type::Follow)
            gomokuBoardEvent.emit(Follow{username});
        else
            gomokuBoardEvent.emit(Unfollow{username});
    });
    userInfo_ = dialog;
}

// Call it after updateTopView when the opponent changes, because it reads from the top avatar's
// visibility whether anyone sits there. A status that none of the branches handles leaves the
// controls as they are.
void RoomView::updateStatus(GameStatus status)
{
    using Constants::GAME_STATUS;
    status_ = status;
    const bool isGuest = role_ == Role::Guest;
    const bool isHost = role_ == Role::Host;
    const bool isPlaying = status == GAME_STATUS.PLAYING;
    const bool isLobbyStatus = status == GAME_STATUS.WAITING || status == GAME_STATUS.READY;

    // Only a host may open the opponent's dialog, and only before the game starts.
    top_->avatar().setEnabled(isHost && isLobbyStatus);
    // An open dialog goes when its user has left or the game has begun. The comparison relies on
    // the statuses being ordered, with those before play below PLAYING.
    if (!top_->avatar().isVisible() || status >= GAME_STATUS.PLAYING)
        userInfo_.remove();

    // A host alone has nobody to wait for, so the invite button takes the indicator's place in the
    // slot.
    if (status == GAME_STATUS.NEW && isHost) {
        indicator_->setVisible(false);
        invite_->setVisible(true);
    } else if (isLobbyStatus) {
        // True while the other side has yet to act. In WAITING a host sees "stt_ready.png" and
        // cannot start, while a guest sees "stt_start_dis.png" and can press ready. In READY it is
        // the reverse: the host's indicator dims and his start button works, and the guest's
        // lights up while his button is disabled.
        const bool othersTurn = isGuest ? status == GAME_STATUS.READY : status == GAME_STATUS.WAITING;
        indicator_->setVisible(true);
        indicator_->setAlpha(1);
        const char* lit = isGuest ? "stt_start" : "stt_ready";
        indicator_->setPath(getImagePath(std::string(lit) + (othersTurn ? ".png" : "_dis.png")));
        action_->setDisabled(isGuest ? status != GAME_STATUS.WAITING : status != GAME_STATUS.READY);
        if (!isGuest) {
            // Reset before hiding, or the toggle would stay selected out of sight with its list
            // still open.
            invite_->reset();
            invite_->setVisible(false);
        }
    } else if (isPlaying) {
        indicator_->setVisible(false);
        invite_->reset();
        invite_->setVisible(false);
        action_->setVisible(false);
        viewers_->setEnabled(true);
        showClocks(true);
    }
    // Has to follow the branches, since the lobby branch sets the button's state for a viewer as
    // for a host.
    if (role_ == Role::Viewer)
        action_->setEnabled(false);  // A viewer sees when the host may start, and cannot.
}

// Changes visibility only; running clocks go on running.
void RoomView::showClocks(bool shown)
{
    for (DisplayObject* clock : std::initializer_list<DisplayObject*>{&clocks_->top.turn, &clocks_->top.total,
                                                                      &clocks_->bottom.turn, &clocks_->bottom.total})
        clock->setVisible(shown);
}

void RoomView::adjustTimer(std::chrono::seconds top, std::chrono::seconds bottom)
{
    clocks_->adjustTimer(top, bottom);
}

// Like the other single start and stop calls, this leaves running_ as it was. Only runClock and
// stopTimers keep that record.
void RoomView::startTopTimer()
{
    clocks_->startTopTimer();
}

void RoomView::stopTopTimer()
{
    clocks_->stopTopTimer();
}

void RoomView::startBottomTimer()
{
    clocks_->startBottomTimer();
}

void RoomView::stopBottomTimer()
{
    clocks_->stopBottomTimer();
}

void RoomView::adjustTopCountDownTimer(std::chrono::seconds left)
{
    clocks_->adjustTopCountDownTimer(left);
}

void RoomView::adjustBottomCountDownTimer(std::chrono::seconds left)
{
    clocks_->adjustBottomCountDownTimer(left);
}

void RoomView::runClock(bool bottom, std::chrono::seconds turnLeft)
{
    // running_ is empty when neither side is recorded as running, and empty differs from both true
    // and false, so the first call always starts a clock. After runClock(true, 20s), a call of
    // runClock(true, 15s) skips this block and only corrects the turn time; runClock(false, 30s)
    // stops both and starts the top one.
    if (running_ != bottom) {
        stopTimers();
        bottom ? startBottomTimer() : startTopTimer();
        // Set after stopTimers, which empties it.
        running_ = bottom;
    }
    // Comes after the start, so that the given time has the last word.
    bottom ? adjustBottomCountDownTimer(turnLeft) : adjustTopCountDownTimer(turnLeft);
}

void RoomView::stopTimers()
{
    // Without this, the next runClock for the same side would take its clock for running and not
    // start it.
    running_.reset();
    stopTopTimer();
    stopBottomTimer();
}

std::chrono::seconds RoomView::getHostRemainingTime() const
{
    return clocks_->getHostRemainingTime();
}

std::chrono::seconds RoomView::getGuestRemainingTime() const
{
    return clocks_->getGuestRemainingTime();
}

void RoomView::updateViewers(std::size_t count)
{
    viewerCount_->setText(std::to_string(count));
}

void RoomView::updateTopAvatarViewStatus(Constants::AVATAR mood)
{
    // NORMAL is passed over, so it does not cut short a mood already showing.
    if (mood != Constants::AVATAR::NORMAL)
        top_->avatar().showMood(mood);
}

void RoomView::updateBottomAvatarViewStatus(Constants::AVATAR mood)
{
    if (mood != Constants::AVATAR::NORMAL)
        bottom_->avatar().showMood(mood);
}

// Takes names and avatars from the bars, so it has to run while they still show the two who
// played.
FinishOutcome RoomView::outcome(bool isWinner, int reason, protocol::Money winMoney) const
{
    return {.isWinner = isWinner,
            .reason = reason,
            .winMoney = winMoney,
            .top = {.username = top_->username(), .avatar = top_->avatar().id()},
            .bottom = {.username = bottom_->username(), .avatar = bottom_->avatar().id()}};
}

void RoomView::showFinishGame(bool isWinner, int reason, protocol::Money winMoney)
{
    // A repeated result is dropped; the first stays until closeFinishGame.
    if (finish_)
        return;
    stopTimers();
    // Puts the toggles back as well as closing their panels, so that neither looks selected with
    // nothing open. The panels are closed here directly, without waiting for the room to answer
    // the toggles.
    infoToggle_->reset();
    viewers_->reset();
    closeInfo();
    closeViewerList();
    auto& screen = add<FinishScreen>(outcome(isWinner, reason, winMoney));
    screen.restartMatch.listen(screen.lifetime(), [this] { gomokuBoardEvent.emit(RestartMatch{}); });
    finish_ = screen;
}

void RoomView::closeFinishGame()
{
    finish_.remove();
}

void RoomView::showInfo(const TableInfo& info)
{
    // While the strip is open, new details are ignored; close it first to show others.
    if (!info_)
        info_ = panels_->add<TableInfoStrip>(info, bottomBarTop(), PlayerBar::menuX());
}

void RoomView::closeInfo()
{
    info_.remove();
}

void RoomView::showViewerList(std::vector<protocol::caro::Player> viewers)
{
    // An open panel keeps its rows here; updateViewerList is the way to change them.
    if (!viewerPanel_)
        viewerPanel_ = panels_->add<ViewerPanel>(WIDTH, PlayerBar::height(), std::move(viewers));
}

void RoomView::closeViewerList()
{
    viewerPanel_.remove();
}

void RoomView::updateViewerList(std::vector<protocol::caro::Player> viewers)
{
    // A list that arrives while the panel is closed is discarded, so the panel needs a fresh one
    // when it opens.
    if (viewerPanel_)
        viewerPanel_->update(std::move(viewers));
}

void RoomView::showInviteeList()
{
    // Opening twice would lose the rows and the invited marks. A new panel has no rows until
    // updateInviteList is called, which in turn does nothing while the panel is closed.
    if (invitePanel_)
        return;
    // Its right edge is 110 + 2 points in from the screen's, so it stands clear of the column that
    // the viewer panel uses.
    auto& panel = panels_->add<InvitePanel>(WIDTH - PeoplePanel::size.width - panelGap, PlayerBar::height());
    panel.inviteEvent.listen(panel.lifetime(),
                             [this](const std::string& user) { gomokuBoardEvent.emit(Invite{user}); });
    panel.inviteAllEvent.listen(panel.lifetime(), [this] {
        // The invitation goes out before the toggle is reset, because the reset can lead the room
        // to close this panel.
        gomokuBoardEvent.emit(InviteAll{});
        invite_->reset();
    });
    invitePanel_ = panel;
}

void RoomView::closeInviteeList()
{
    invitePanel_.remove();
}

void RoomView::updateInviteList(std::vector<protocol::caro::Player> invitees)
{
    if (invitePanel_)
        invitePanel_->update(std::move(invitees));
}

}  // namespace views::caro
