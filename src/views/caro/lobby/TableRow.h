#pragma once

#include "protocol/caro/Lobby.h"
#include "views/Kit.h"

namespace views::caro {

/// What the Caro lobby shows of one table, on a light ground as wide as the screen. Its origin is its top left.
class TableRow : public Group {
public:
    static constexpr double rowHeight = ROW_HEIGHT;
    /// Over the whole row while it is pressed.
    static constexpr Color pressedOverlay{0, 0, 0, 0.2};

    explicit TableRow(const protocol::caro::MatchSummary& table);

private:
    void addBadge(const protocol::caro::MatchSummary& table);
    void addPlayer(const protocol::caro::Player& player, double y, double width);
    double addFigure(const char* icon, std::string text, double right);
};

/// The colour of a row's badge: waiting tables first, then locked ones.
[[nodiscard]] Color badgeColour(const protocol::caro::MatchSummary& table);

/// The viewers picture of a row, by how many watch.
[[nodiscard]] std::string viewersPicture(const protocol::caro::MatchSummary& table);

}  // namespace views::caro
