#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"

namespace TournamentUtil {
class DetailState;
}

namespace scenes::tournament {

class DetailDisplay;
class TournamentLink;

/// Posts the tournament, or its result, to the user's feed. The server makes the picture in the user's language.
class Sharing {
public:
    Sharing(const TournamentUtil::DetailState& state, TournamentLink& link, DetailDisplay& display);

    /// Asks for the picture of the tournament's information; its answer makes the post.
    void shareInformation() const;

private:
    void post(const protocol::ServerMessage& answer) const;

    const TournamentUtil::DetailState& state_;
    TournamentLink& link_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::tournament
