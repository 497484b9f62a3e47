#pragma once

#include "base/Signal.h"
#include "engine/Timer.h"
#include "protocol/Message.h"
#include "protocol/caro/Lobby.h"

#include <functional>

namespace scenes::caro {

/// Gets the user from the Caro lobby to a table: by joining one, by creating one, or by invitation. One request is out
/// at a time, so the table cookie names the table that the answer is about.
class Seating {
public:
    /// Whether a viewer's seat that the server gives is taken; one that is not is given back at once.
    explicit Seating(std::function<bool()> takesViewerSeat) : takesViewerSeat_(std::move(takesViewerSeat)) {}

    /// The server has given the user that place at the table of the cookie. It happens once.
    base::Signal<protocol::Role> seated;

    /// The server said no to a join.
    base::Signal<> refused;

    /// A viewer's seat was given back.
    base::Signal<> declined;

    void joinGomokuGameWithId(const protocol::caro::JoinMatch& join);
    void createGomokuGame(const protocol::caro::CreateMatch& terms);

    void joinTableCallback(const protocol::ServerMessage& answer);
    void createTableCallback(const protocol::ServerMessage& answer);
    void isInvitedCallback(const protocol::ServerMessage& push);

    /// The lobby tags a join with the seat it asks for; a viewer's screen sends it untagged.
    bool tagsJoins = true;

    /// Whether a request waits for its answer.
    [[nodiscard]] bool isAsking() const { return pending_.isActive(); }

private:
    [[nodiscard]] bool mayAsk() const { return !isSeated_ && !isAsking(); }
    void seat(protocol::Role role);

    std::function<bool()> takesViewerSeat_;
    engine::Timer pending_;  ///< Runs while a request waits; an answer lost with the link frees the way.
    bool isSeated_ = false;
    base::Lifetime lifetime_;
};

/// The alert text of an invitation to a Caro table.
[[nodiscard]] std::string invitationText(const protocol::caro::Invitation& invitation);

/// Why a Caro table could not be joined, in the user's language.
[[nodiscard]] std::string joinRefusalText(const protocol::Failure& failure);

}  // namespace scenes::caro
