/*
 * Shows a MatchTable in a scrolling list and turns taps into changes of the table or into signals.
 * A change goes to the table first and then through fill, which rebuilds the list's rows. A row's
 * index in the list is its index in renderRows, so fill must follow every change of the table.
 */
#include "views/football_betting/GameList.h"

#include "views/football_betting/GameItem.h"
#include "views/widget/Lists.h"

namespace views::football {
namespace {

constexpr auto restoreDelay = 500ms;
constexpr auto restoreTime = 10ms;
constexpr auto fadeTime = 300ms;
constexpr auto fadeStep = 50ms;

}  // namespace

GameList::GameList(MatchHistory from, Rect area) : table_(std::move(from.table))
{
    list_ = &add<ListView>(
        {.at = area.corner(), .size = area.size(), .onRowRender = [this](const Row& row) { drawRow(row); }});
    list_->touched.listen(lifetime(), [this](const Touch& touch) { isSettled_ = isSettled_ || touch.moved(); });
    onRowTap(*list_, [this](std::size_t index) { tapRow(index); });
    fill();
    // The position is captured by value, as `from` is gone when the timer fires.
    if (from.contentPosition != 0)
        restore_.once(restoreDelay, [this, at = from.contentPosition] { list_->scrollTo(at, restoreTime); });
}

void GameList::addMoreGames(const std::vector<FootballGame>& games)
{
    // Set before fill, so that rows drawn by it do not fade in.
    isSettled_ = true;
    table_.addMoreGames(games);
    fill();
}

MatchHistory GameList::history() const
{
    return {table_, list_->contentPosition()};
}

/// Keeps the place that the user has scrolled to.
void GameList::fill()
{
    // Read before the list is emptied, then put back once the new rows give it its length.
    const double position = list_->contentPosition();
    list_->truncate(0);
    for (const auto& row : table_.renderRows())
        list_->insertRow({.height = rowHeight(row.rowType)});
    list_->scrollTo(position);
}

void GameList::drawRow(const Row& row)
{
    drawGameRow(row.group, table_.renderRows().at(row.index), row.size.width);
    if (isSettled_)
        return;
    row.group.setAlpha(0);
    // Rows appear one after another: row 3 starts after 150 ms and is opaque at 450 ms.
    engine::tween(row.group, {.time = fadeTime, .delay = fadeStep * static_cast<int>(row.index), .alpha = 1});
}

void GameList::tapRow(std::size_t index)
{
    if (table_.toggle(index)) {
        isSettled_ = true;  // The rows that stay must not fade in again.
        return fill();
    }
    const auto& row = table_.renderRows().at(index);
    if (row.rowType == RowType::LOAD_MORE)
        loadMoreTapped.emit();
    else if (row.game)
        matchTapped.emit(*row.game);
}

}  // namespace views::football
