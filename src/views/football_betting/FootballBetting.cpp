/*
 * Runs the betting screen, which shows either the list of matches of a tab or the bets of one
 * match. A tab change asks for the first page, whose answer replaces the list and sets the page
 * size for those that follow. Requests carry the generation they were sent in, so answers for a
 * list since given up are ignored. While a match is open the list exists only as history_, which
 * takes in late answers and from which the list is rebuilt on the way back.
 */
#include "views/football_betting/FootballBetting.h"

#include "views/Controls.h"
#include "views/football_betting/BettingListView.h"
#include "views/football_betting/GameList.h"
#include "views/football_betting/Tab.h"

namespace views::football {
namespace {

using namespace protocol;

// Stands in as the page size when the first page came back empty or failed.
constexpr int emptyPageSize = 15;
// The first frame decodes the backdrop; the first request, whose answer is frames away anyway, opens a secure
// connection, and goes once that frame has been painted.
constexpr auto firstRequestDelay = std::chrono::ceil<engine::Duration>(engine::Frames(2));

}  // namespace

FootballBetting::FootballBetting()
{
    tabs_ = &add<Tabs>(MUI.FOOTBALL_BETTING_WILL_HAPPEN, MUI.FOOTBALL_BETTING_HAPPENED);
    tabs_->tabChanged.listen(lifetime(), [this](int tab) { selectTab(tab); });
    tabs_->closeTapped.listen(lifetime(), [this] { close(); });
    engine::after(firstRequestDelay, lifetime(), [this] { requestFirstPage(); });
}

void FootballBetting::close()
{
    removeSelf();
    closed.emit();
}

void FootballBetting::selectTab(int tab)
{
    // The tab's number is cast as it is, so the numbers that Tabs reports have to match the values
    // of the enum.
    tab_ = static_cast<FOOTBALL_ACTIVE_TAB>(tab);
    // The stored list belongs to the tab just left.
    history_.reset();
    requestFirstPage();
}

/// The list on screen stays until the answer comes.
void FootballBetting::requestFirstPage()
{
    // Outdates whatever is still under way: a page sent in generation 1 finds 2 on arrival and is
    // dropped, so matches of one tab cannot end up under the other.
    ++generation_;
    pageIndex_ = 1;
    pageSize_.reset();
    missedPages_.clear();
    // Holds loadMore() back until the first answer, as the page size is unknown before it.
    isLoading_ = true;
    const auto type = tab_ == FOOTBALL_ACTIVE_TAB::COMMING ? TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES
                                                           : TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES;
    requests_.send(lifetime(), {GROUP.MINI_GAME, type},
                   {.onSuccess =
                        [this, generation = generation_](const ServerMessage& answer) {
                            if (generation != generation_)
                                return;
                            const auto games = answer.dataAs<FootballGames>();
                            // The size counts every match in the answer, not just those whole()
                            // returns. If 20 came and 18 are shown, later pages are still asked
                            // for in steps of 20, and none are skipped or repeated.
                            onFirstPage(games.whole(), games.footballGames.size());
                        },
                    .onFailure =
                        [this, generation = generation_] {
                            if (generation != generation_)
                                return;
                            // A failure shows an empty list and ends the loading state. Page 1 is
                            // then marked as missed, so the next loadMore() starts over instead of
                            // asking for page 2.
                            onFirstPage({}, 0);
                            missedPages_.insert(1);
                        }});
}

/// Pages may be under way together; one that failed is asked for again first. The first page goes as it went,
/// since its answer sets the size of the others.
void FootballBetting::loadMore()
{
    // Only finished matches come in pages.
    if (tab_ != FOOTBALL_ACTIVE_TAB::ENDED || isLoading_)
        return;
    if (missedPages_.contains(1))
        return requestFirstPage();
    if (missedPages_.empty())
        return requestPage(++pageIndex_);
    // Taken out before it is sent, so a second tap meanwhile does not ask for it twice.
    // requestPage() puts it back if it fails again.
    const int page = *missedPages_.begin();
    missedPages_.erase(missedPages_.begin());
    requestPage(page);
}

void FootballBetting::requestPage(int pageIndex)
{
    const FootballPage page{pageSize_.value_or(emptyPageSize), pageIndex};
    requests_.send(lifetime(), {GROUP.MINI_GAME, TYPE.GET_LIST_FINISHED_FOOTBALL_GAMES, page},
                   {.onSuccess =
                        [this, generation = generation_](const ServerMessage& answer) {
                            if (generation == generation_)
                                onLaterPage(answer.dataAs<FootballGames>().whole());
                        },
                    .onFailure =
                        [this, generation = generation_, pageIndex] {
                            if (generation == generation_)
                                missedPages_.insert(pageIndex);
                        }});
}

void FootballBetting::onFirstPage(const std::vector<FootballGame>& games, std::size_t pageSize)
{
    isLoading_ = false;
    pageSize_ = pageSize == 0 ? emptyPageSize : static_cast<int>(pageSize);
    MatchHistory fresh{MatchTable(tab_, games)};
    // With a match open the answer must not draw a list over it, so it waits in history_ for the
    // way back.
    if (bets_)
        history_ = std::move(fresh);
    else
        renderGameList(std::move(fresh));
}

void FootballBetting::onLaterPage(const std::vector<FootballGame>& games)
{
    // Later pages go to whichever holds the matches now, the stored history behind an open match
    // or the list on screen.
    if (bets_ && history_)
        history_->table.addMoreGames(games);
    else if (list_)
        list_->addMoreGames(games);
}

void FootballBetting::renderGameList(MatchHistory from)
{
    list_.remove();
    const Rect area{{0, tabBarHeight}, {WIDTH, HEIGHT - tabBarHeight}};
    auto& list = add<GameList>(std::move(from), area);
    list.matchTapped.listen(list.lifetime(), [this](const FootballGame& game) { openMatch(game); });
    list.loadMoreTapped.listen(list.lifetime(), [this] { loadMore(); });
    list_ = list;
}

void FootballBetting::openMatch(const FootballGame& game)
{
    // Taken while the list still exists; backFromMatch() has nothing else to rebuild it from.
    history_ = list_->history();
    list_.remove();
    auto& bets = add<BettingListView>(requests_, game);
    bets.backTapped.listen(bets.lifetime(), [this] { backFromMatch(); });
    bets.closeTapped.listen(bets.lifetime(), [this] { close(); });
    bets_ = bets;
}

/// The list comes back as it was, with what has come for it since.
void FootballBetting::backFromMatch()
{
    // Clearing bets_ also sends later answers to the list again rather than to history_. If no
    // history is held, the area stays empty until a first page arrives.
    bets_.remove();
    if (history_)
        renderGameList(*history_);
}

}  // namespace views::football
