#pragma once

#include "protocol/chess/History.h"
#include "views/Kit.h"

namespace engine {
class ListView;
}

namespace views::history {

/// A user's finished games, a row each, seen from that user's side. Rows are drawn as they come into view.
class GameList : public Group {
public:
    /// Fills the screen from `top` down.
    GameList(double top, std::string referenceUser);

    /// A row was tapped.
    Signal<protocol::chess::HistoryGame> chosen;

    /// Adds the games, each on a row of the next shade; the shades carry on from one call to the next.
    void append(const std::vector<protocol::chess::HistoryGame>& games);

    /// Draws the rows in view again.
    void reload();

    [[nodiscard]] std::size_t size() const { return games_.size(); }

private:
    void render(Group& row, const protocol::chess::HistoryGame& game) const;

    std::string referenceUser_;
    std::vector<protocol::chess::HistoryGame> games_;
    engine::ListView* list_ = nullptr;
    bool isDark_ = true;
};

/// The rows of a light list, alternately darker and lighter, from the darker.
[[nodiscard]] Color rowShade(bool isDark);

inline constexpr double rowHeight = 1.5 * ROW_HEIGHT;

}  // namespace views::history
