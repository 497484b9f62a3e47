#pragma once

#include "protocol/chess/Room.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/TableLink.h"

namespace scenes::chess {

class Exits;
class SideBets;
class TableDisplay;

/// Follows what every role sees of the people at the table: a guest who sits down and gets ready, and the viewers who
/// come and go.
class Company {
public:
    Company(Match& match, TableLink& link, TableDisplay& display, Exits& exits, SideBets& bets);

private:
    void guestJoinsChineseChess(Player guest);
    void guestReadyInChineseChess(const ServerMessage& message);
    void viewerJoinsChineseChess(const Player& viewer);
    void viewerQuitsChineseChess(const std::string& viewer);
    void kickViewer(const ServerMessage& message);

    Match& match_;
    TableDisplay& display_;
    Exits& exits_;
    SideBets& bets_;
};

/// Says that a player has left the table.
[[nodiscard]] std::string departureText(const protocol::chess::Departure& player);

/// Says that the host has put the guest out.
[[nodiscard]] std::string kickText(const protocol::chess::GuestKicked& kicked);

}  // namespace scenes::chess
