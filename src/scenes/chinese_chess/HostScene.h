#pragma once

#include "scenes/chinese_chess/GameScene.h"

namespace protocol::chess {
struct Departure;
}

namespace scenes::chess {

/// The room of the player who owns the table, invites a guest and starts the game.
class HostScene : public GameScene {
public:
    HostScene() : GameScene(HOST_ROLE) {}

private:
    void createScene() override;

    void offerInvitations() const;
    void getAvailablePlayers() const;
    void getAvailablePlayersCallback(const ServerMessage& answer) const;
    void invitePlayer(const std::string& username) const;
    void inviteAllPlayers() const;

    void hostStartChinseChess(const ServerMessage& message) const;
    void guestQuitsChineseChess(const protocol::chess::Departure& guest) const;
};

}  // namespace scenes::chess
