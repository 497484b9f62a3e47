#pragma once

#include "engine/Timer.h"
#include "protocol/caro/Match.h"
#include "scenes/BaseScene.h"
#include "scenes/caro/TableChat.h"
#include "scenes/room/MoveSender.h"
#include "views/Dialog.h"

namespace views {
class WaitingView;
}

namespace views::caro {
class Board;
class RoomView;
}  // namespace views::caro

namespace scenes::caro {

/// The screen of the Caro table that the table cookie names, in the user's seat. Board and view are never patched to
/// match the server: on any change of the seats, and in any doubt, the screen asks for the table and builds both anew.
class GameScene : public BaseScene {
protected:
    explicit GameScene(protocol::Role role) : role_(role) {}

private:
    void createScene() override;
    void enterScene() override;
    void exitScene() override;
    void serverCallback(const ServerMessage& message) override;
    void conectionIsClosedCallback() override;
    void connectedToServerCallback() override;
    void sendingIsFailedCallback() override { getDetailsOfTable(true, true); }
    void onBackEvent() override;

    void getDetailsOfTable(bool isForced, bool includeMoves);
    void detailsOfTableCallback(const ServerMessage& answer);
    void initialize();
    void remindOnChange(std::optional<protocol::GameStatus> before);
    void fillView();

    void playerMovesInGomoku(const ServerMessage& message);
    void finishesGomokuCallback(const ServerMessage& message);
    void syncPlayingTimeInGomoku(const ServerMessage& message);
    void restartingConfirmation(const ServerMessage& question);
    void stopGame();

    void send(protocol::Type type, base::Json data = base::Json::object({})) const;
    void sendOwnStone(int col, int row);
    void befriend(protocol::Type type, const std::string& username) const;
    void finishGomoku(int reason) const;
    void gotoLobby(const std::string& why = {});

    [[nodiscard]] bool isSeated() const { return role_ != protocol::Role::Viewer; }
    [[nodiscard]] bool isOwnTurn() const
    {
        return isSeated() && details_.isHostTurn == (role_ == protocol::Role::Host);
    }
    [[nodiscard]] bool isPlaying() const { return details_.status >= Constants::GAME_STATUS.PLAYING; }

    protocol::Role role_;
    protocol::Id matchId_;
    protocol::caro::MatchDetails details_;
    bool hasDetails_ = false;
    bool isOver_ = false;
    int neverRestartVersion_ = -1;
    room::MoveSender sender_;
    engine::Timer reconnect_;
    engine::Timer finishDelay_;
    base::Lifetime reminder_;  ///< Of the one reminder that runs.
    Group* gomokuGroup_ = nullptr;
    Group* chatGroup_ = nullptr;
    Group* dialogGroup_ = nullptr;
    std::optional<TableChat> chat_;
    views::caro::Board* board_ = nullptr;
    views::caro::RoomView* view_ = nullptr;
    views::WaitingView* waiting_ = nullptr;
    Handle<views::Dialog> restartDialog_;
    Handle<views::Dialog> leaveDialog_;
};

class HostScene : public GameScene {
public:
    HostScene() : GameScene(protocol::Role::Host) {}
};

class GuestScene : public GameScene {
public:
    GuestScene() : GameScene(protocol::Role::Guest) {}
};

class ViewerScene : public GameScene {
public:
    ViewerScene() : GameScene(protocol::Role::Viewer) {}
};

}  // namespace scenes::caro
