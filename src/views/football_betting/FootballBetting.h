#pragma once

#include "views/Kit.h"
#include "views/football_betting/MatchTable.h"
#include "views/football_betting/Requests.h"

#include <set>

namespace views::football {

class BettingListView;
class GameList;
class Tabs;

/// The football screen: its tabs of upcoming and finished matches, the list of the chosen tab, and the bets of a
/// match while one is open. A new one starts on the upcoming matches; its requests and their indicator end with it.
class FootballBetting : public Group {
public:
    FootballBetting();

    /// The user closed the screen; nothing of it is left to remove.
    Signal<> closed;

    void close();

private:
    void selectTab(int tab);
    void requestFirstPage();
    void loadMore();
    void requestPage(int pageIndex);
    void onFirstPage(const std::vector<FootballGame>& games, std::size_t pageSize);
    void onLaterPage(const std::vector<FootballGame>& games);
    void renderGameList(MatchHistory from);
    void openMatch(const FootballGame& game);
    void backFromMatch();

    Requests requests_;
    Tabs* tabs_ = nullptr;
    FOOTBALL_ACTIVE_TAB tab_ = FOOTBALL_ACTIVE_TAB::COMMING;
    int pageIndex_ = 1;
    std::optional<int> pageSize_;  ///< That of the tab's first page.
    std::set<int> missedPages_;    ///< Pages whose request failed, to ask for again.
    bool isLoading_ = false;       ///< The tab's first page is under way.
    int generation_ = 0;           ///< Counts the tab switches: an answer to an earlier one is dropped.
    std::optional<MatchHistory> history_;
    Handle<GameList> list_;
    Handle<BettingListView> bets_;
};

}  // namespace views::football
