#pragma once

#include "protocol/chess/Lobby.h"
#include "views/Kit.h"

namespace views::chess {

/// What the lobby shows of one table, on a light ground as wide as the screen. Its origin is its top left.
class TableRow : public Group {
public:
    static constexpr double rowHeight = ROW_HEIGHT + 20;

    /// `isOffLimits`: the user is too strong for the host, so a free seat is not for them.
    TableRow(const protocol::chess::TableSummary& table, bool isOffLimits);

private:
    void addStatusBox(const protocol::chess::TableSummary& table);
    void addPlayer(const protocol::chess::Player& player, double y);
    void addFreeSeat(bool isOffLimits);
    void addFigure(const char* icon, std::string text, double y);
    void addMode(const protocol::chess::TableSummary& table);
};

}  // namespace views::chess
