#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/BottomStrip.h"
#include "views/chinese_chess/CapturedBars.h"
#include "views/chinese_chess/InviteList.h"
#include "views/chinese_chess/Outcome.h"
#include "views/chinese_chess/PlayerBars.h"
#include "views/chinese_chess/RestartPopup.h"
#include "views/chinese_chess/SidePanels.h"
#include "views/chinese_chess/TableChat.h"
#include "views/chinese_chess/TableInfo.h"
#include "views/chinese_chess/TableStake.h"
#include "views/chinese_chess/TournamentPanel.h"
#include "views/room/GameClocks.h"

namespace views {
class Preference;
}

namespace views::chess {

class RoomFrame;
class TableStatus;
class ViewerList;

/// All of a game room that lies around and over the board. It is built from the table's details and replaced whenever
/// they come again; removing it ends everything it runs. It reports what the user does and decides nothing.
///
/// What concerns one part alone is an operation of that part: `view.clocks().startTopTimer()`.
class View : public Group {
public:
    struct Setup {
        protocol::chess::TableDetails gameData;
        protocol::Role role = protocol::Role::Host;
        rules::chess::CapturedLists eatingLists;
        bool isPinTopBar = false;
        bool showBetCombobox = false;
    };

    /// See `newChineseChessView`.
    View(Group& content, const Setup& setup);

    RoomSignal chineseChessEvent;

    [[nodiscard]] SidePanels& panels() const { return panels_; }
    [[nodiscard]] PlayerBars& players() const { return players_; }
    [[nodiscard]] BottomStrip& getBottomGroup() const { return bottomGroup_; }
    [[nodiscard]] room::GameClocks& clocks() const { return clocks_; }
    [[nodiscard]] CapturedBars& captured() const { return captured_; }
    [[nodiscard]] TableChat& chat() const { return chat_; }
    [[nodiscard]] TableStake& stake() const { return stake_; }
    [[nodiscard]] TournamentPanel& tournament() const { return tournament_; }
    [[nodiscard]] InviteList& invitations() const { return invitations_; }

    /// For the room's own dialogs: over all of the view, and still while it slides.
    [[nodiscard]] Group& dialogLayer() const { return dialogLayer_; }

    /// For the back key: closes the dialog in front, or else the open side panel. False when there is neither.
    bool goBack();

    [[nodiscard]] protocol::Role checkRole() const { return table_.role; }

    /// The game time and the count of the match's games stay those that the view was built with.
    void updateGameData(protocol::chess::TableDetails gameData);

    /// A player who comes with a `remainingTime` gets a new, stopped total clock.
    void updateTopView(const Player& player, int winCount = 0);
    void updateBottomView(const Player& player, int winCount = 0);

    /// Keeps the bottom player's balance after a game, and stores it when he is the user. The bars stay as they are.
    void updateUsersMoney(const Player& winner, const Player& loser);

    /// Sets the menu, the buttons, the status texts and whether the clocks show.
    void updateStatus(protocol::GameStatus status);
    void setClockVisible(bool visible);
    void showPauseStatus();
    void hidePauseStatus();
    void setDisabled(Util::MenuRow row, bool disabled);

    void updateInfo(const rules::chess::CapturedLists& eatingLists, std::vector<Player> viewers,
                    const TableFacts& info);
    void updateViewers(std::size_t count);

    /// A viewer stays muted until a list comes that lacks him, so hand it over whenever one leaves.
    void updateViewersList(std::vector<Player> viewers);
    [[nodiscard]] bool isBannedViewer(const std::string& username) const;

    /// Shows the result, unless one is showing.
    void showFinishGame(const Outcome& outcome);
    void closeFinishGame();

    /// Replaces an earlier one.
    RestartPopup& showRestartGame(protocol::chess::RestartReason reason);

    /// In a host's view, once the last game of the match has ended.
    [[nodiscard]] bool isAddComboboxRuby() const { return hasLastSetEnded_; }

private:
    void connectParts();
    void connectClocks();

    Table table_;
    bool hasLastSetEnded_ = false;

    // From back to front.
    SidePanels& panels_;
    RoomFrame& frame_;
    PlayerBars& players_;
    BottomStrip& bottomGroup_;
    room::GameClocks& clocks_;
    TableStatus& status_;
    CapturedBars& captured_;
    TableChat& chat_;
    TableStake& stake_;
    TournamentPanel& tournament_;
    Group& popupLayer_;
    Group& dialogLayer_;

    // In the side panels.
    Preference& menu_;
    TableInfo& info_;
    ViewerList& viewers_;
    InviteList& invitations_;

    Handle<Group> finishLayer_;
    Handle<RestartPopup> restartGame_;
};

/// Adds a view to `content`, the group that holds the board and has its origin at the screen's corner. The view slides
/// that group to uncover its side panels, and starts with it centred.
View& newChineseChessView(Group& content, const View::Setup& setup);

}  // namespace views::chess
