#pragma once

#include "protocol/chess/Match.h"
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

private:
    void finishesChineseChess(const ServerMessage& message) const;

    /// `isOwnReport`: this is the answer to the user's report of a loss.
    [[nodiscard]] views::chess::Outcome outcomeOf(const protocol::chess::GameFinish& finish, bool isOwnReport) const;
    [[nodiscard]] protocol::Role nextRole(const protocol::chess::GameFinish& finish, bool isOwnReport) const;

    const Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Turns& turns_;
    SideBets& bets_;
};

}  // namespace scenes::chess
