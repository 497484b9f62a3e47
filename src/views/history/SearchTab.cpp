/*
 * Shows one of two lists under a search strip, the names found or the games of a chosen user, with
 * results_ and games_ telling which one exists. At first there is neither, and only clearResults()
 * makes the list of names, so the owner has to call it before showNames(). The tab does no
 * searching itself: it emits submitted and picked, and the owner answers with showNames(), or with
 * showGames() and GameList::append().
 */
#include "views/history/SearchTab.h"

#include "engine/ListView.h"
#include "views/Controls.h"
#include "views/TextField.h"

namespace views::history {

namespace {

constexpr double stripHeight = ROW_HEIGHT;
constexpr double iconSide = 30;
constexpr Color listGround{229, 229, 229};
constexpr double nameMargin = 10;

}  // namespace

SearchTab::SearchTab(double top) : listTop_(top + stripHeight)
{
    addRect({WIDTH, HEIGHT - listTop_}, {0, listTop_}, listGround, anchor::TopLeft);
    addRect({WIDTH, stripHeight}, {0, top}, palette::white, anchor::TopLeft);
    const double middle = top + stripHeight / 2;
    addImage(getImagePath("icon_search.png"), {iconSide, iconSide}, {iconSide / 2, middle});
    // The handler reads field_ when it runs, so it can be set up before the field exists.
    add<Button>({.at = {WIDTH - iconSide / 2, middle},
                 .size = {iconSide, iconSide},
                 .images = withoutHighlight("icon_clearsearch"),
                 .onRelease = [this] { field_->setText(""); }});
    field_ = &add<TextField>(
        {.placeholder = MUI.SEARCH_USER_NAME_HISTORY, .at = {WIDTH / 2, middle}, .width = WIDTH - 2 * iconSide - 4});
    field_->userInput.listen(lifetime(), [this](EditPhase phase) {
        if (phase == EditPhase::Submitted) {
            hideKeyboard();
            submitted.emit(field_->text());
        }
    });
}

void SearchTab::makeResults()
{
    auto& results = add<engine::ListView>(engine::ListView::Options{
        .at = {0, listTop_}, .size = {WIDTH, HEIGHT - listTop_}, .onRowRender = [this](const engine::Row& row) {
            if (row.index < names_.size())
                row.group.add<Label>({.text = names_[row.index],
                                      .at = {nameMargin, rowHeight / 2},
                                      .width = WIDTH - 2 * nameMargin,
                                      .textFontSize = 16,
                                      .textColor = COLOR::BLACK,
                                      .textAlign = Align::Left});
        }});
    results.rowTouched.listen(lifetime(), [this](const engine::RowTouch& touch) {
        if (touch.phase == engine::RowPhase::Tap && touch.index < names_.size())
            picked.emit(names_[touch.index]);
    });
    results_ = results;
}

// Afterwards results_ is always set, which showNames() relies on.
void SearchTab::clearResults()
{
    games_.remove();
    names_.clear();
    if (results_)
        results_->deleteAllRows();
    else
        makeResults();
}

void SearchTab::showNames(const std::vector<std::string>& names)
{
    // Names that come in while a user's games show are dropped.
    if (!results_)
        return;
    results_->deleteAllRows();
    names_ = names;
    // Each new set of names starts with the darker shade, whereas GameList::append() carries on
    // from the last one.
    isDark_ = true;
    for (std::size_t row = 0; row < names_.size(); ++row) {
        const Color shade = rowShade(std::exchange(isDark_, !isDark_));
        results_->insertRow({.height = rowHeight, .color = {shade, shade}});
    }
}

// The returned reference holds until the next clearResults() or showGames(), which remove the
// list.
GameList& SearchTab::showGames(const std::string& username)
{
    results_.remove();
    games_.remove();
    auto& games = add<GameList>(listTop_, username);
    games_ = games;
    return games;
}

}  // namespace views::history
