#pragma once

#include "core/Constants.h"
#include "engine/Timer.h"
#include "protocol/Message.h"
#include "protocol/caro/Match.h"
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

    /// Whether the result that the user has not yet gone on from must stay over these details. A reconnection or a
    /// seat broadcast brings them unasked by the user; only a new game or other players cannot wait.
    [[nodiscard]] bool outranks(const protocol::caro::MatchDetails& details) const;

    /// The table is being built afresh: a result that has not yet shown belongs to a game that has gone.
    void forgetResult();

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
    bool isResultUnread_ = false;
    int lastEnded_ = -1;  ///< The version at which the last game that the room heard of ended.
};

}  // namespace scenes::caro
