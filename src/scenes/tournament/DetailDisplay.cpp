/*
 * Builds the page's views from the detail state and rebuilds them when a tab is chosen or new data
 * comes. `draw` replaces the whole content, while `refresh` keeps the tab's view and renews its
 * rows, the top panel and the bars. Both end in `drawBars`, which also updates the balance. The
 * handles to views are not reset by hand, so the checks on them rely on a handle testing false
 * once its view is gone. `fadeRows_` carries a wish to fade from a choice of tab or round to the
 * next time rows are loaded.
 */
#include "scenes/tournament/DetailDisplay.h"

#include "engine/Time.h"
#include "scenes/tournament/TournamentLink.h"
#include "views/Controls.h"
#include "views/tournament/DetailTabBar.h"
#include "views/tournament/RoundTab.h"
#include "views/tournament/TopPanel.h"
#include "views/tournament/TournamentResultDialog.h"

namespace scenes::tournament {
namespace {

using TournamentUtil::DetailTab;
using views::tournament::DetailTabBar;
using views::tournament::InformationTab;
using views::tournament::RoundTab;
using views::tournament::TopPanel;

// How far a round's rows reach down behind the user's bar.
constexpr double userBarOverlap = 3;

}  // namespace

DetailDisplay::DetailDisplay(engine::Group& main, engine::Group& dialogLayer, TournamentUtil::DetailState& state,
                             const TournamentLink& link, std::function<void()> showBalance)
    : content_(main.addGroup()), bar_(main.addGroup()), dialogLayer_(dialogLayer), state_(state), link_(link),
      showBalance_(std::move(showBalance))
{
}

void DetailDisplay::draw()
{
    content_.clear();
    if (!state_.detail())
        return;
    // Running offset of the tab's upper edge: the tab bar comes first, then the top panel if there
    // is one, and the tab takes the height that remains.
    double top = DetailTabBar::height;
    if (state_.showsTopPanel()) {
        addTopPanel(top);
        top += TopPanel::height;
    }
    const double height = views::HEIGHT - views::ACTION_BAR_HEIGHT + userBarOverlap - top;
    if (state_.selectedTab() == DetailTab::INFO) {
        // Its last lines must scroll into view above the bar, not under it.
        auto& tab = content_.add<InformationTab>(state_, height - userBarOverlap);
        tab.setY(top);
        tab.acted.listen(lifetime_, [this](InformationTab::Action action) {
            // The result needs nothing but the state, so it opens here; the other actions go on to
            // whoever listens.
            if (action == InformationTab::Action::SEE_RESULT)
                return openResult();
            informationActed.emit(action);
        });
    } else {
        auto& tab = content_.add<RoundTab>(state_, height, fadeRows_);
        tab.setY(top);
        tab.rowActed.listen(lifetime_, [this](std::size_t pairing) { pairingTapped.emit(pairing); });
        tab.rowSwiped.listen(lifetime_, [this](bool toTheLeft) { rowsSwiped.emit(toTheLeft); });
        roundTab_ = tab;
        // Used up by this load, so that a later refresh of the same rows does not fade them again.
        fadeRows_ = false;
    }
    drawBars();
}

void DetailDisplay::drawInformation()
{
    if (state_.selectedTab() == DetailTab::INFO)
        draw();
}

void DetailDisplay::addTopPanel(double y)
{
    // The panel is built for the present moment, which is why `refresh` replaces it instead of
    // keeping it.
    auto& panel = content_.add<TopPanel>(state_, engine::now());
    panel.setY(y);
    panel.enterGame.listen(lifetime_, [this] { ownGameEntered.emit(); });
    topPanel_ = panel;
}

void DetailDisplay::drawBars()
{
    showBalance_();
    bar_.clear();
    auto& bar = bar_.add<DetailTabBar>(state_);
    bar.changeTab.listen(lifetime_, [this](DetailTab tab) { changeTab(tab); });
    bar.roundChosen.listen(lifetime_, [this](int round) { chooseRound(round); });
}

void DetailDisplay::refresh()
{
    if (roundTab_)
        roundTab_->reloadRows(fadeRows_);
    fadeRows_ = false;
    if (topPanel_ && state_.showsTopPanel()) {
        // Read before the panel is removed, so that its successor takes the same place.
        const double y = topPanel_->y();
        topPanel_->removeSelf();
        addTopPanel(y);
    }
    drawBars();
}

void DetailDisplay::changeTab(DetailTab tab)
{
    state_.selectTab(tab);
    fadeRows_ = true;
    draw();
}

void DetailDisplay::chooseRound(int round)
{
    // The rows on show are not touched here. The flag waits for the `refresh` or `draw` that next
    // loads rows.
    fadeRows_ = true;
    // Must precede `drawBars`, which builds the tab bar from the state.
    state_.selectRound(round);
    drawBars();
    link_.askRound(round);
    link_.askRanking(round);
}

void DetailDisplay::openResult()
{
    const auto shown = state_.resultRows();
    // Nothing opens without result rows, and a second tap does nothing while the dialog is open.
    if (!shown || result_)
        return;
    // Added to the dialog layer and not to `content_`, so a redraw of the page leaves it open.
    auto& dialog = dialogLayer_.add<views::tournament::TournamentResultDialog>(*shown->rows, shown->round,
                                                                               state_.detail()->totalRound);
    dialog.closed.listen(lifetime_, [this] {
        if (result_)
            result_->removeSelf();
    });
    result_ = dialog;
}

}  // namespace scenes::tournament
