#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"
#include "protocol/Tournaments.h"

namespace TournamentUtil {
class DetailState;
}

namespace scenes {
class Navigation;
}

namespace scenes::tournament {

class DetailDisplay;
class TournamentLink;

/// Takes the user from the page to a pairing: to its table while it is played, in the seat that the server's answer
/// gives him there, or to its replay once it is over. A bye leads nowhere. Either way back leads to the page.
class MatchJoins {
public:
    MatchJoins(const TournamentUtil::DetailState& state, TournamentLink& link, DetailDisplay& display,
               Navigation& navigation);

private:
    void act(std::size_t pairing);
    void join(const protocol::TournamentMatch& match) const;
    void takeJoined(const protocol::ServerMessage& answer);
    void openReplay(const protocol::Id& gameId);

    const TournamentUtil::DetailState& state_;
    TournamentLink& link_;
    Navigation& navigation_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::tournament
