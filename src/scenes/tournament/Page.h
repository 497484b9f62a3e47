#pragma once

#include "core/TournamentDetailState.h"
#include "scenes/tournament/DetailDisplay.h"
#include "scenes/tournament/MatchJoins.h"
#include "scenes/tournament/Registration.h"
#include "scenes/tournament/Sharing.h"
#include "scenes/tournament/TournamentLink.h"

namespace scenes::tournament {

/// The components of one visit to a tournament's page. Each asks the link for the answers and the display for the
/// taps that concern it, and knows only components that stand above it here.
struct Page {
    /// `main` is the view that slides, and `screen` holds the whole page.
    Page(engine::Group& main, engine::Group& screen, protocol::Id shown, std::string username, Navigation& navigation,
         std::function<void()> showBalance)
        : state(std::move(shown), std::move(username)), display(main, screen, state, link, std::move(showBalance)),
          registration(state, link, display, sharing, navigation), joins(state, link, display, navigation)
    {
    }

    TournamentUtil::DetailState state;
    TournamentLink link{state};
    DetailDisplay display;
    Sharing sharing{state, link, display};
    Registration registration;
    MatchJoins joins;
};

}  // namespace scenes::tournament
