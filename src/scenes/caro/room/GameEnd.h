#pragma once

#include "core/Constants.h"
#include "engine/Timer.h"
#include "protocol/Message.h"
#include "views/caro/Board.h"

namespace scenes::caro {

struct Match;
class TableLink;
class TableDisplay;
class Turns;

/// The end of a game: the loser reports a five or his own time-up, a seated player a full board, and everyone sees
/// the result, after the five has stood in view for a while. A tap on the result, or a restart, asks for the table.
class GameEnd {
public:
    GameEnd(Match& match, TableLink& link, TableDisplay& display, Turns& turns);

private:
    void hear(const views::caro::BoardEvent& event);
    void timeUp();
    void finishGomoku(int reason);
    void finishesGomokuCallback(const protocol::ServerMessage& message);
    void restartsGomoku(const protocol::ServerMessage& push) const;

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Turns& turns_;
    engine::Timer finishDelay_;
    int reported_ = Constants::GAME_DATA.NORMAL;
};

}  // namespace scenes::caro
