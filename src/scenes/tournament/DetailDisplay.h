#pragma once

#include "core/TournamentDetailState.h"
#include "views/tournament/InformationTab.h"

#include <functional>

namespace views::tournament {
class RoundTab;
class TopPanel;
class TournamentResultDialog;
}  // namespace views::tournament

namespace scenes::tournament {

class TournamentLink;

/// The page's centre, drawn anew from the state: the tab bar, the countdown or the podium, and the chosen tab. It
/// changes the tab and the round itself and opens the result; its other taps go on through the signals here.
class DetailDisplay {
public:
    /// `showBalance` brings the user's bar up to date, since a registration or a refund may change the balance.
    DetailDisplay(engine::Group& main, engine::Group& dialogLayer, TournamentUtil::DetailState& state,
                  const TournamentLink& link, std::function<void()> showBalance);

    /// The information tab's buttons but the result's.
    base::Signal<views::tournament::InformationTab::Action> informationActed;
    base::Signal<std::size_t> pairingTapped;
    /// True for a swipe to the left.
    base::Signal<bool> rowsSwiped;
    /// The countdown's button that enters the user's own game.
    base::Signal<> ownGameEntered;

    /// Draws it all anew; nothing before the first detail.
    void draw();

    /// As `draw`, when the information tab is shown.
    void drawInformation();

    /// Keeps the chosen tab and reloads its rows in place.
    void refresh();

private:
    void addTopPanel(double y);
    /// The tab bar and the user bar.
    void drawBars();
    void changeTab(TournamentUtil::DetailTab tab);
    void chooseRound(int round);
    void openResult();

    engine::Group& content_;
    engine::Group& bar_;
    engine::Group& dialogLayer_;
    TournamentUtil::DetailState& state_;
    const TournamentLink& link_;
    std::function<void()> showBalance_;
    base::Handle<views::tournament::TopPanel> topPanel_;
    base::Handle<views::tournament::RoundTab> roundTab_;
    base::Handle<views::tournament::TournamentResultDialog> result_;
    bool fadeRows_ = true;
    base::Lifetime lifetime_;
};

}  // namespace scenes::tournament
