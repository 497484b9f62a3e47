#pragma once

#include "core/constants/Gomoku.h"
#include "protocol/Role.h"
#include "protocol/caro/Match.h"
#include "views/Kit.h"
#include "views/caro/FinishScreen.h"
#include "views/caro/TableInfoStrip.h"

#include <variant>

namespace views {
class Button;
class Label;
class SelectableButton;
}  // namespace views

namespace views::room {
class GameClocks;
}

namespace views::caro {
class ChatBubbles;
class InvitePanel;
class PlayerBar;
class ViewerPanel;
}  // namespace views::caro

namespace views::caro {

/// What the user asked of the table through the room view.
struct Start {
    bool operator==(const Start&) const = default;
};
struct Ready {
    bool operator==(const Ready&) const = default;
};
/// The end-of-game screen was tapped.
struct RestartMatch {
    bool operator==(const RestartMatch&) const = default;
};
/// A turn clock, or the user's total clock, has run out.
struct TimeUp {
    bool operator==(const TimeUp&) const = default;
};
/// The bottom bar was tapped.
struct OpenChat {
    bool operator==(const OpenChat&) const = default;
};
/// The host would send his guest away.
struct KickOut {
    bool operator==(const KickOut&) const = default;
};
struct Follow {
    std::string username;
    bool operator==(const Follow&) const = default;
};
struct Unfollow {
    std::string username;
    bool operator==(const Unfollow&) const = default;
};
/// A panel toggle changed, by the user or because another was selected: the panel opens or closes with it.
struct ShowMatchInfo {
    bool value = false;
    bool operator==(const ShowMatchInfo&) const = default;
};
struct ShowViewerList {
    bool value = false;
    bool operator==(const ShowViewerList&) const = default;
};
struct ShowInviteList {
    bool value = false;
    bool operator==(const ShowInviteList&) const = default;
};
/// A row of the invite panel was touched for the first time.
struct Invite {
    std::string user;
    bool operator==(const Invite&) const = default;
};
struct InviteAll {
    bool operator==(const InviteAll&) const = default;
};
using RoomEvent = std::variant<Start, Ready, RestartMatch, TimeUp, OpenChat, KickOut, Follow, Unfollow, ShowMatchInfo,
                               ShowViewerList, ShowInviteList, Invite, InviteAll>;

/// The bars of a Caro table around its board: the opponent above, the user (or the host, for a viewer) below, each
/// with a turn clock and a total clock, the status controls and the panel toggles; and what opens over the board:
/// the end of a game, the table's terms, its viewers and the users to invite. A room makes one anew for each table
/// details that it applies.
class RoomView : public Group {
public:
    /// `stepTime` is the time for one move, which both turn clocks count down; 0 stands for three minutes.
    explicit RoomView(protocol::Role role, std::chrono::seconds stepTime = {});

    Signal<RoomEvent> gomokuBoardEvent;

    /// No guest leaves the top bar empty.
    void updateTopView(const std::optional<protocol::caro::Seated>& player, int wins);
    void updateBottomView(const std::optional<protocol::caro::Seated>& player, int wins);

    /// Shows what the user may do now.
    void updateStatus(protocol::GameStatus status);

    /// The total clocks of both sides, as the server counts them.
    void adjustTimer(std::chrono::seconds top, std::chrono::seconds bottom);

    void startTopTimer();
    void stopTopTimer();
    void startBottomTimer();
    void stopBottomTimer();

    /// Set a running turn clock to the time left; 0 and less change nothing.
    void adjustTopCountDownTimer(std::chrono::seconds left);
    void adjustBottomCountDownTimer(std::chrono::seconds left);

    /// Runs the clocks of the side to move, with `turnLeft` on its turn clock, and stops the other's.
    void runClock(bool bottom, std::chrono::seconds turnLeft);
    void stopTimers();

    [[nodiscard]] std::chrono::seconds getHostRemainingTime() const;
    [[nodiscard]] std::chrono::seconds getGuestRemainingTime() const;

    /// The count on the viewers toggle.
    void updateViewers(std::size_t count);

    /// HAPPY, SAD or SURPRISE; any other mood changes nothing.
    void updateTopAvatarViewStatus(Constants::AVATAR mood);
    void updateBottomAvatarViewStatus(Constants::AVATAR mood);

    /// Closes the info strip and the viewer panel. A second call, while the screen is shown, changes nothing.
    void showFinishGame(bool isWinner, int reason, protocol::Money winMoney);
    void closeFinishGame();
    [[nodiscard]] bool showsFinishGame() const { return static_cast<bool>(finish_); }

    /// Each of the panels opens once: a second `show` changes nothing, and the lists change only by `update`.
    void showInfo(const TableInfo& info);
    void closeInfo();
    void showViewerList(std::vector<protocol::caro::Player> viewers);
    void closeViewerList();
    void updateViewerList(std::vector<protocol::caro::Player> viewers);
    /// Opens empty, for `updateInviteList` to fill.
    void showInviteeList();
    void closeInviteeList();
    void updateInviteList(std::vector<protocol::caro::Player> invitees);

    [[nodiscard]] bool showsInfo() const { return static_cast<bool>(info_); }
    [[nodiscard]] bool showsViewerList() const { return static_cast<bool>(viewerPanel_); }
    [[nodiscard]] bool showsInviteeList() const { return static_cast<bool>(invitePanel_); }

    [[nodiscard]] ChatBubbles& chat() const { return *chat_; }

private:
    void addControls();
    void addToggles();
    void addClocks(std::chrono::seconds stepTime);
    void addWarning();
    void toggleUserInfo();
    void toggled(SelectableButton& toggle, bool selected);
    void fill(PlayerBar& bar, const std::optional<protocol::caro::Seated>& player, int wins);
    void showClocks(bool shown);
    [[nodiscard]] FinishOutcome outcome(bool isWinner, int reason, protocol::Money winMoney) const;

    protocol::Role role_;
    PlayerBar* top_ = nullptr;
    PlayerBar* bottom_ = nullptr;
    room::GameClocks* clocks_ = nullptr;
    Image* indicator_ = nullptr;
    Button* action_ = nullptr;
    SelectableButton* invite_ = nullptr;
    SelectableButton* viewers_ = nullptr;
    SelectableButton* infoToggle_ = nullptr;
    Label* viewerCount_ = nullptr;
    Group* warning_ = nullptr;
    ChatBubbles* chat_ = nullptr;
    Group* panels_ = nullptr;
    std::optional<protocol::GameStatus> status_;
    std::optional<bool> running_;  ///< The bottom clocks, or the top ones.
    Handle<Group> userInfo_;
    Handle<Group> finish_;
    Handle<Group> info_;
    Handle<ViewerPanel> viewerPanel_;
    Handle<InvitePanel> invitePanel_;
};

}  // namespace views::caro
