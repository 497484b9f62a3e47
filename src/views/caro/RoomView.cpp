#include "views/caro/RoomView.h"

#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/caro/ChatBubbles.h"
#include "views/caro/UserInfoDialog.h"

#include <fmt/core.h>

namespace views::caro {
namespace {

using namespace std::chrono_literals;
using protocol::GameStatus;
using protocol::Role;

constexpr double barHeight = 44;
constexpr double avatarX = 24;
constexpr Size avatarSize{36, 36};
constexpr double nameX = 48;
constexpr double nameRoom = 130;
constexpr double clockInset = 12;
constexpr double clockSize = 18;
constexpr Size actionSize{64, 30};
constexpr double actionInset = 120;
constexpr Size finishSize{240, 150};
constexpr double userInfoX = 108;  ///< The dialog's middle: its left edge lines up with the avatar's.

constexpr Color barColour = palette::lacquer;
constexpr Color runningClock = palette::gold;
constexpr Color stoppedClock = Color::hex(0x8A817A);

}  // namespace

std::string clockText(std::chrono::seconds time)
{
    const auto seconds = std::max<long>(0, static_cast<long>(time.count()));
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

RoomView::RoomView(Role role) : role_(role)
{
    top_ = addBar(barHeight / 2, true);
    bottom_ = addBar(HEIGHT - barHeight / 2, false);
    statusLine_ = &add<Label>({.at = {WIDTH / 2, barHeight + 12}, .width = WIDTH - 20, .textFontSize = 12});
    const bool isHost = role == Role::Host;
    action_ = &add<Button>(
        {.at = {WIDTH - actionInset, HEIGHT - barHeight / 2},
         .size = actionSize,
         .images = withDisabled(isHost ? "btn_start" : "btn_ready"),
         .onRelease = [this, isHost] { isHost ? gomokuBoardEvent.emit(Start{}) : gomokuBoardEvent.emit(Ready{}); }});
    action_->setVisible(role != Role::Viewer);
    action_->setDisabled(true);
    chat_ = &add<ChatBubbles>(barHeight);
}

/// Both bars take the touches that land on them; the bottom one opens the chat.
/// The top avatar opens the user-info dialog of the host's guest, while the table allows it.
RoomView::Bar RoomView::addBar(double y, bool isTop)
{
    auto& strip = addGroup();
    strip.addRect({WIDTH, barHeight}, {WIDTH / 2, y}, barColour);
    strip.onTap([this, isTop] {
        if (!isTop)
            gomokuBoardEvent.emit(OpenChat{});
    });
    Bar bar;
    bar.avatar = &strip.add<Avatar>({.id = "000", .at = {avatarX, y}, .size = avatarSize, .noTouch = !isTop});
    if (isTop) {
        bar.avatar->setEnabled(false);
        bar.avatar->avatarEvent.listen(lifetime(), [this] { toggleUserInfo(); });
    }
    bar.name = &strip.add<Label>({.at = {nameX, y - 8}, .width = nameRoom, .textAlign = Align::Left, .bold = true});
    bar.money =
        &strip.add<Label>({.at = {nameX, y + 9}, .width = nameRoom, .textFontSize = 12, .textAlign = Align::Left});
    bar.clock = &strip.add<Label>({.at = {WIDTH - clockInset, y},
                                   .textFontSize = clockSize,
                                   .textColor = stoppedClock,
                                   .textAlign = Align::Right,
                                   .bold = true});
    return bar;
}

void RoomView::fill(Bar& bar, const std::optional<protocol::caro::Seated>& player, int wins)
{
    bar.avatar->setVisible(player.has_value());
    bar.name->setText(player ? player->username : MUI.WAITING_FOR_GUESTS_LABEL);
    bar.money->setText(player ? Util::toNumberWithSymol(player->money.value_or(0)) + " · " + MUI.WIN_LABEL + " " +
                                    std::to_string(wins)
                              : "");
    if (player) {
        bar.avatar->changeAvatar(player->avatar.value_or("000"));
        bar.total = player->remainingTime.value_or(0s);
    }
    showClocks();
}

void RoomView::updateTopView(const std::optional<protocol::caro::Seated>& player, int wins)
{
    fill(top_, player, wins);
    topName_ = player ? player->username : "";
}

void RoomView::toggleUserInfo()
{
    if (userInfo_)
        return userInfo_.remove();
    auto& dialog = add<UserInfoDialog>(UserInfoDialog::Options{
        .status = status_, .isOpponent = true, .username = topName_, .at = {userInfoX, barHeight}});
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

void RoomView::updateBottomView(const std::optional<protocol::caro::Seated>& player, int wins)
{
    fill(bottom_, player, wins);
}

void RoomView::updateStatus(GameStatus status)
{
    using Constants::GAME_STATUS;
    status_ = status;
    top_.avatar->setEnabled(role_ == Role::Host && (status == GAME_STATUS.WAITING || status == GAME_STATUS.READY));
    if (!top_.avatar->isVisible() || status >= GAME_STATUS.PLAYING)
        userInfo_.remove();
    const bool mayAct = role_ == Role::Host ? status == GAME_STATUS.READY : status == GAME_STATUS.WAITING;
    action_->setDisabled(!mayAct);
    action_->setVisible(role_ != Role::Viewer && status < GAME_STATUS.PLAYING);
    std::string text;
    if (status == GAME_STATUS.NEW)
        text = MUI.WAITING_FOR_GUESTS_LABEL;
    statusLine_->setText(text);
}

void RoomView::adjustTimer(std::chrono::seconds top, std::chrono::seconds bottom)
{
    top_.total = top;
    bottom_.total = bottom;
    showClocks();
}

void RoomView::runClock(bool bottom, std::chrono::seconds turnLeft)
{
    running_ = bottom;
    turnLeft_ = turnLeft;
    clock_.every(1s, [this] { tick(); });
    showClocks();
}

void RoomView::stopTimers()
{
    running_.reset();
    clock_.stop();
    showClocks();
}

void RoomView::tick()
{
    if (!running_)
        return;
    Bar& bar = *running_ ? bottom_ : top_;
    bar.total -= 1s;
    turnLeft_ -= 1s;
    showClocks();
    if (*running_ && role_ != Role::Viewer && (bar.total <= 0s || turnLeft_ <= 0s)) {
        stopTimers();
        gomokuBoardEvent.emit(TimeUp{});
    }
}

void RoomView::showClocks()
{
    for (Bar* bar : {&top_, &bottom_}) {
        const bool runs = running_ && *running_ == (bar == &bottom_);
        bar->clock->setText(runs ? clockText(std::min(bar->total, turnLeft_)) : clockText(bar->total));
        bar->clock->setColor(runs ? runningClock : stoppedClock);
    }
}

void RoomView::showFinishGame(bool isWinner, int reason, protocol::Money winMoney)
{
    if (finish_)
        return;
    stopTimers();
    auto& layer = addGroup();
    layer.addRect({WIDTH, HEIGHT}, {WIDTH / 2, HEIGHT / 2}, palette::black.withAlpha(0.5));
    layer.addRect(finishSize, {WIDTH / 2, HEIGHT / 2}, palette::panel).setCornerRadius(8);
    layer.add<Label>({.text = isWinner ? MUI.WIN_LABEL : MUI.LOSE_LABEL,
                      .at = {WIDTH / 2, HEIGHT / 2 - 40},
                      .textFontSize = 26,
                      .textColor = isWinner ? palette::gold : palette::white,
                      .bold = true});
    const std::string why = reason == Constants::GAME_DATA.TIME_UP ? MUI.TIME_UP_LABEL : "";
    layer.add<Label>({.text = why, .at = {WIDTH / 2, HEIGHT / 2 - 10}, .textFontSize = 13});
    layer.add<Label>({.text = MUI.WINNING_MONEY_NET_AMOUNT + " " + Util::toNumberWithSymol(winMoney),
                      .at = {WIDTH / 2, HEIGHT / 2 + 15},
                      .width = finishSize.width - 20,
                      .textFontSize = 13});
    layer.add<Label>({.text = MUI.TAP_TO_RESTART_TITLE,
                      .at = {WIDTH / 2, HEIGHT / 2 + 50},
                      .width = finishSize.width - 20,
                      .textFontSize = 12,
                      .textColor = palette::gold});
    layer.onTap([this] {
        finish_.remove();
        gomokuBoardEvent.emit(RestartMatch{});
    });
    finish_ = layer;
}

}  // namespace views::caro
