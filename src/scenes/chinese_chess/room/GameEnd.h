#pragma once

#include "engine/Timer.h"
#include "protocol/chess/Match.h"
#include "protocol/chess/Table.h"
#include "scenes/chinese_chess/room/TableLink.h"
#include "views/chinese_chess/Outcome.h"

namespace scenes::chess {

struct Match;
class SideBets;
class TableDisplay;
class Turns;

/// Shows how a game ended: who won, the Ruby, the side bets, and what the user is offered next.
class GameEnd {
public:
    GameEnd(const Match& match, TableLink& link, TableDisplay& display, Turns& turns, SideBets& bets);

    /// Whether a result shows that these details must not take away. A request from before the end of the game, or
    /// from a reconnection, brings them unasked by the user; only a new game or a change of players cannot wait.
    [[nodiscard]] bool outranks(const protocol::chess::TableDetails& details) const;

    /// The room is being rebuilt.
    void forgetResult();

private:
    void finishesChineseChess(const ServerMessage& message);
    void showResult(const ServerMessage& message);
    void goOn();

    /// `isOwnReport`: this is the answer to the user's report of a loss.
    [[nodiscard]] views::chess::Outcome outcomeOf(const protocol::chess::GameFinish& finish, bool isOwnReport) const;
    [[nodiscard]] protocol::Role nextRole(const protocol::chess::GameFinish& finish, bool isOwnReport) const;

    const Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Turns& turns_;
    SideBets& bets_;
    std::optional<base::Json> result_;  ///< The data of the result that the user has not yet gone on from.
    engine::Timer breakOverdue_;
    engine::Timer prepareResult_;
};

}  // namespace scenes::chess
