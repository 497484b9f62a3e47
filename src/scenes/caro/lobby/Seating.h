#pragma once

#include "base/Signal.h"
#include "protocol/Message.h"
#include "protocol/caro/Lobby.h"

#include <functional>
#include <variant>

namespace scenes::caro {

/// Gets the user from the Caro lobby to a table: by joining one, by creating one, or by invitation. One request is out
/// at a time, and the join answer, which names no table, is about the table that request named: the table cookie takes
/// that one when the user is seated.
class Seating {
public:
    /// Whether a viewer's seat that the server gives is taken; one that is not is given back at once.
    explicit Seating(std::function<bool()> takesViewerSeat);

    /// The server has given the user that place at the table of the cookie. It happens once.
    base::Signal<protocol::Role> seated;

    /// The server said no to a join.
    base::Signal<> refused;

    /// A viewer's seat was given back.
    base::Signal<> declined;

    /// A request made while another waits goes when that one is refused; only the latest is kept.
    void joinGomokuGameWithId(const protocol::caro::JoinMatch& join);
    void createGomokuGame(const protocol::caro::CreateMatch& terms);

    void joinTableCallback(const protocol::ServerMessage& answer);
    void createTableCallback(const protocol::ServerMessage& answer);
    void isInvitedCallback(const protocol::ServerMessage& push);

    /// The lobby tags a join with the seat it asks for; a viewer's screen sends it untagged.
    bool tagsJoins = true;

    /// The table that a viewer's screen watches. A viewer's seat given there is the one he already has, and stays his.
    protocol::Id watched;

    /// Whether a request waits for its answer.
    [[nodiscard]] bool isAsking() const { return asked_.has_value(); }

private:
    using Request = std::variant<protocol::caro::JoinMatch, protocol::caro::CreateMatch>;

    void ask(Request request);
    void send(const Request& request);
    /// The answer to the request out has come: the next one may go.
    void answered();
    void forget();
    void seat(protocol::Role role, const protocol::Id& matchId);

    std::function<bool()> takesViewerSeat_;
    std::optional<Request> asked_;
    std::optional<Request> next_;
    bool isSeated_ = false;
    base::Lifetime lifetime_;
};

/// The alert text of an invitation to a Caro table.
[[nodiscard]] std::string invitationText(const protocol::caro::Invitation& invitation);

/// Why a Caro table could not be joined, in the user's language.
[[nodiscard]] std::string joinRefusalText(const protocol::Failure& failure);

}  // namespace scenes::caro
