#pragma once

#include "protocol/chess/Match.h"
#include "scenes/chinese_chess/room/TableLink.h"

namespace scenes::chess {

struct Match;
class TableDisplay;
class Turns;

/// Starting a game over: the user's request, the opponent's, and the draw that ends the game.
class Restarts {
public:
    Restarts(Match& match, TableLink& link, TableDisplay& display, Turns& turns);

    void requestToRestart();

private:
    void showRestartingConfirmation(const std::string& requester);
    void confirmRestarting(bool allow) const;
    void restartsChineseChess(protocol::chess::RestartReason reason) const;

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Turns& turns_;
};

}  // namespace scenes::chess
