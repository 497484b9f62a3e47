#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"

namespace TournamentUtil {
class DetailState;
}

namespace scenes {
class Navigation;
}

namespace scenes::tournament {

class DetailDisplay;
class Sharing;
class TournamentLink;

/// Registers the user, or withdraws him, once he has agreed to the fee or the refund in an alert. A registration that
/// goes through offers to share the tournament; a refused one says why.
class Registration {
public:
    Registration(TournamentUtil::DetailState& state, TournamentLink& link, DetailDisplay& display, Sharing& sharing,
                 Navigation& navigation);

private:
    void confirmRegistration();
    void confirmCancellation();
    void takeRegistration(const protocol::ServerMessage& answer);
    void takeCancellation(const protocol::ServerMessage& answer);

    TournamentUtil::DetailState& state_;
    TournamentLink& link_;
    DetailDisplay& display_;
    Sharing& sharing_;
    Navigation& navigation_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::tournament
