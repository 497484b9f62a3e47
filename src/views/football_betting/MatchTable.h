#pragma once

#include "core/constants/Tabs.h"
#include "protocol/Football.h"

#include <string>
#include <vector>

// What the match list shows, as plain values, so that the list can be kept while a match's bets are open and built
// again from it.
namespace views::football {

using Constants::FOOTBALL_ACTIVE_TAB;
using protocol::FootballGame;

/// A day (key and name are its text: "Today") or a tournament (key its `_id`, name its name in the language).
struct MatchGroup {
    std::string key;
    std::string name;
    std::vector<FootballGame> games;
};

enum class RowType { GROUP_TITLE, GROUP_CONTENT, LOAD_MORE };

struct MatchRow {
    RowType rowType = RowType::GROUP_TITLE;
    std::string groupTitle;  ///< The name of the group; a title row's own.
    bool isShow = false;
    std::optional<FootballGame> game;  ///< Of a match row.
};

/// The matches of one tab, grouped by day (yesterday, today, tomorrow) and by tournament. A match of those three days
/// stands in both of its groups. Groups open and close by name; the day groups start open.
class MatchTable {
public:
    MatchTable(FOOTBALL_ACTIVE_TAB tab, std::vector<FootballGame> games);

    /// Merges a later page, in the order it came. A group that is new starts closed.
    void addMoreGames(const std::vector<FootballGame>& games);

    /// Opens or closes the group of a title row of `renderRows`; false for any other row.
    bool toggle(std::size_t shownIndex);

    [[nodiscard]] FOOTBALL_ACTIVE_TAB tab() const { return tab_; }
    [[nodiscard]] const std::vector<MatchGroup>& groups() const { return groups_; }
    [[nodiscard]] const std::vector<MatchRow>& rows() const { return rows_; }

    /// The rows that are shown: those of open groups, every title, and on the finished tab a load-more row last.
    [[nodiscard]] const std::vector<MatchRow>& renderRows() const { return renderRows_; }

private:
    void makeRows(const std::vector<MatchRow>& before);
    void makeRenderRows();

    FOOTBALL_ACTIVE_TAB tab_;
    std::vector<MatchGroup> groups_;
    std::vector<MatchRow> rows_;
    std::vector<MatchRow> renderRows_;
};

/// The list as it was when a match was opened, to come back to.
struct MatchHistory {
    MatchTable table;
    double contentPosition = 0;
};

}  // namespace views::football
