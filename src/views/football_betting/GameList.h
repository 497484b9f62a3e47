#pragma once

#include "engine/Timer.h"
#include "views/Kit.h"
#include "views/football_betting/MatchTable.h"

namespace engine {
class ListView;
struct Row;
}  // namespace engine

namespace views::football {

/// The table of one tab's matches, in groups that open and close on a tap, with a load-more row at the end of the
/// finished matches. It is made from a tab's first page, or from the history kept when a match was opened, which it
/// scrolls back to.
class GameList : public Group {
public:
    GameList(MatchHistory from, Rect area);

    /// The user chose a match. Take `history` first, to come back to.
    Signal<FootballGame> matchTapped;
    Signal<> loadMoreTapped;

    void addMoreGames(const std::vector<FootballGame>& games);

    [[nodiscard]] MatchHistory history() const;
    [[nodiscard]] const MatchTable& table() const { return table_; }

private:
    void fill();
    void drawRow(const engine::Row& row);
    void tapRow(std::size_t index);

    MatchTable table_;
    engine::ListView* list_ = nullptr;
    bool isSettled_ = false;  ///< Rows fade in until the user first scrolls the list or changes it.
    engine::Timer restore_;
};

}  // namespace views::football
