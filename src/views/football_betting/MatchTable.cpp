/*
 * Turns the matches of a tab into groups, the groups into rows, and the rows into those that are
 * shown. The groups hold the matches, makeRows rebuilds all rows from them, and makeRenderRows
 * filters these by their open state. A new page changes the groups and so runs the whole path,
 * while a toggle changes only the flags of the rows and runs the last step.
 */
#include "views/football_betting/MatchTable.h"

#include "core/Constants.h"
#include "core/util/Dates.h"
#include "core/util/GameRules.h"

#include <algorithm>
#include <array>
#include <set>

namespace views::football {
namespace {

using Constants::MUI;

// Sets the order of the day groups. Both orders hold the same three names.
std::array<std::string, 3> dayNames(FOOTBALL_ACTIVE_TAB tab)
{
    if (tab == FOOTBALL_ACTIVE_TAB::ENDED)
        return {MUI.FOOTBALL_BETTING_TODAY, MUI.FOOTBALL_BETTING_YESTERDAY, MUI.FOOTBALL_BETTING_TOMORROW};
    return {MUI.FOOTBALL_BETTING_YESTERDAY, MUI.FOOTBALL_BETTING_TODAY, MUI.FOOTBALL_BETTING_TOMORROW};
}

/// The day groups, perhaps empty, then a group for each tournament in the order of its first match.
std::vector<MatchGroup> groupGames(FOOTBALL_ACTIVE_TAB tab, const std::vector<FootballGame>& games)
{
    std::vector<MatchGroup> groups;
    for (const auto& day : dayNames(tab))
        groups.push_back({day, day, {}});
    const auto days = groups.size();

    for (const auto& game : games) {
        // A label that is none of the three day names puts the match into its tournament's group
        // only.
        const auto label = Util::getDiffTime(game.kickOffTime).diff;
        if (const auto day = std::ranges::find(groups.begin(), groups.begin() + days, label, &MatchGroup::key);
            day != groups.begin() + days)
            day->games.push_back(game);

        const auto& tournament = *game.footballTournament;
        const auto key = tournament._id.text();
        // The search skips the day groups, and its bounds are taken afresh for each match, because
        // push_back may invalidate iterators.
        auto group = std::ranges::find(groups.begin() + days, groups.end(), key, &MatchGroup::key);
        if (group == groups.end()) {
            groups.push_back(
                {key, Util::getFootballTournamentName(tournament.nameVn, tournament.nameEN, tournament.nameCN), {}});
            group = groups.end() - 1;
        }
        group->games.push_back(game);
    }
    return groups;
}

bool isDay(const MatchGroup& group, FOOTBALL_ACTIVE_TAB tab)
{
    return std::ranges::count(dayNames(tab), group.key) > 0;
}

}  // namespace

MatchTable::MatchTable(FOOTBALL_ACTIVE_TAB tab, std::vector<FootballGame> games) : tab_(tab)
{
    // Finished matches run from the latest back, the others from the earliest on. Being stable,
    // the sort keeps matches of equal time in the order they came.
    std::ranges::stable_sort(games, [tab](const FootballGame& left, const FootballGame& right) {
        return tab == FOOTBALL_ACTIVE_TAB::ENDED ? left.kickOffTime > right.kickOffTime
                                                 : left.kickOffTime < right.kickOffTime;
    });
    groups_ = groupGames(tab, games);
    // Stand as the earlier rows for makeRows, which takes the open state from them: the days start
    // open, tournaments closed.
    std::vector<MatchRow> openDays;
    for (const auto& group : groups_) {
        if (isDay(group, tab))
            openDays.push_back({.rowType = RowType::GROUP_TITLE, .groupTitle = group.name, .isShow = true});
    }
    makeRows(openDays);
}

void MatchTable::addMoreGames(const std::vector<FootballGame>& games)
{
    // A page may repeat a match when the list has shifted since the page before; each stays where it first came.
    std::set<std::string> listed;
    for (const auto& group : groups_) {
        for (const auto& game : group.games)
            listed.insert(game._id.text());
    }
    std::vector<FootballGame> fresh;
    for (const auto& game : games) {
        // The set grows as the page is read, so a match repeated within the page is dropped too.
        if (listed.insert(game._id.text()).second)
            fresh.push_back(game);
    }
    for (auto& page : groupGames(tab_, fresh)) {
        if (page.games.empty())
            continue;
        // Matched by key, so tournaments that share a name stay separate groups. The day groups
        // are found even when empty, since the constructor keeps them.
        if (const auto group = std::ranges::find(groups_, page.key, &MatchGroup::key); group != groups_.end())
            std::ranges::move(page.games, std::back_inserter(group->games));
        else
            groups_.push_back(std::move(page));
    }
    // A copy, because makeRows clears `rows_` before it reads the old open states.
    makeRows(std::vector(rows_));
}

bool MatchTable::toggle(std::size_t shownIndex)
{
    if (shownIndex >= renderRows_.size() || renderRows_[shownIndex].rowType != RowType::GROUP_TITLE)
        return false;
    const auto name = renderRows_[shownIndex].groupTitle;
    const bool isShow = !renderRows_[shownIndex].isShow;
    // Goes by name, so groups of the same name open and close together.
    for (auto& row : rows_) {
        if (row.groupTitle == name)
            row.isShow = isShow;
    }
    makeRenderRows();
    return true;
}

/// Each title takes the open state of the title of its name in `before`, and its matches follow it.
void MatchTable::makeRows(const std::vector<MatchRow>& before)
{
    rows_.clear();
    for (const auto& group : groups_) {
        // An empty group gets no title, but stays in `groups_` for later pages.
        if (group.games.empty())
            continue;
        const auto old = std::ranges::find_if(before, [&](const MatchRow& row) {
            return row.rowType == RowType::GROUP_TITLE && row.groupTitle == group.name;
        });
        const bool isShow = old != before.end() && old->isShow;
        rows_.push_back({.rowType = RowType::GROUP_TITLE, .groupTitle = group.name, .isShow = isShow});
        for (const auto& game : group.games)
            rows_.push_back(
                {.rowType = RowType::GROUP_CONTENT, .groupTitle = group.name, .isShow = isShow, .game = game});
    }
    makeRenderRows();
}

// With one match today and another next week, both of one cup, the upcoming tab has five rows:
// Today, its match, the cup and its two matches. While the cup is closed, three are shown. The
// finished tab gets its load-more row even without matches.
void MatchTable::makeRenderRows()
{
    renderRows_.clear();
    std::ranges::copy_if(rows_, std::back_inserter(renderRows_),
                         [](const MatchRow& row) { return row.rowType == RowType::GROUP_TITLE || row.isShow; });
    if (tab_ == FOOTBALL_ACTIVE_TAB::ENDED)
        renderRows_.push_back({.rowType = RowType::LOAD_MORE});
}

}  // namespace views::football
