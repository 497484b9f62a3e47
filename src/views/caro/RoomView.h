#pragma once

#include "protocol/Role.h"
#include "protocol/caro/Match.h"
#include "views/Kit.h"

#include <variant>

namespace views {
class Avatar;
class Button;
class Label;
}  // namespace views

namespace views::caro {
class ChatBubbles;
}

namespace views::caro {

/// What the user asked of the table through the room view.
struct Start {};
struct Ready {};
struct RestartMatch {};  ///< The end-of-game screen was tapped.
struct TimeUp {};        ///< The user's own clock has run out on his turn.
struct OpenChat {};      ///< The bottom bar was tapped.
struct KickOut {};       ///< The host would send his guest away.
struct Follow {
    std::string username;
};
struct Unfollow {
    std::string username;
};
using RoomEvent = std::variant<Start, Ready, RestartMatch, TimeUp, OpenChat, KickOut, Follow, Unfollow>;

/// The bars of a Caro table around its board: the opponent above, the user (or the host, for a viewer) below, each
/// with a clock that runs on his turn, the button of the user's next step, and the end of a game.
class RoomView : public Group {
public:
    explicit RoomView(protocol::Role role);

    Signal<RoomEvent> gomokuBoardEvent;

    /// No guest leaves the top bar empty.
    void updateTopView(const std::optional<protocol::caro::Seated>& player, int wins);
    void updateBottomView(const std::optional<protocol::caro::Seated>& player, int wins);

    /// Shows what the user may do now.
    void updateStatus(protocol::GameStatus status);

    /// The totals of both clocks and the turn of the player to move; the clocks run only while a game is played.
    void adjustTimer(std::chrono::seconds top, std::chrono::seconds bottom);
    void runClock(bool bottom, std::chrono::seconds turnLeft);
    void stopTimers();

    void showFinishGame(bool isWinner, int reason, protocol::Money winMoney);
    [[nodiscard]] bool showsFinishGame() const { return static_cast<bool>(finish_); }

    [[nodiscard]] ChatBubbles& chat() const { return *chat_; }

private:
    struct Bar {
        Avatar* avatar = nullptr;
        Label* name = nullptr;
        Label* money = nullptr;
        Label* clock = nullptr;
        std::chrono::seconds total{};
    };

    Bar addBar(double y, bool isTop);
    void toggleUserInfo();
    void fill(Bar& bar, const std::optional<protocol::caro::Seated>& player, int wins);
    void tick();
    void showClocks();

    protocol::Role role_;
    Bar top_;
    Bar bottom_;
    Label* statusLine_ = nullptr;
    Button* action_ = nullptr;
    ChatBubbles* chat_ = nullptr;
    protocol::GameStatus status_{};
    std::string topName_;
    Handle<Group> userInfo_;
    std::optional<bool> running_;  ///< The bottom clock, or the top one.
    std::chrono::seconds turnLeft_{};
    engine::Timer clock_;
    Handle<Group> finish_;
};

/// "4:05".
[[nodiscard]] std::string clockText(std::chrono::seconds time);

}  // namespace views::caro
