#pragma once

#include "base/Lifetime.h"
#include "core/TournamentDetailState.h"
#include "scenes/room/Routes.h"

namespace scenes::tournament {

using protocol::ServerMessage;

/// The page's line to the server. It sends the requests that name the tournament, and hands the answers of the
/// Chinese chess group to whoever asked for their type.
class TournamentLink : public room::Routes {
public:
    explicit TournamentLink(const TournamentUtil::DetailState& state) : state_(state) {}

    [[nodiscard]] const protocol::Id& id() const { return state_.tournamentId(); }

    /// Sends a request that only names the tournament.
    void send(protocol::Type type) const;

    template <class Data>
    void send(protocol::Type type, const Data& data) const
    {
        post({protocol::GROUP.CHINESE_CHESS, type, data});
    }

    /// Sends a request that names the tournament and the user's language.
    void sendWithLanguage(protocol::Type type) const;

    void askDetail() const;
    void askRound(int round) const;
    void askRanking(int round) const;

    /// Tells the server that the user no longer looks at the page.
    void leavePage() const;

    void joinChat(const std::string& conversationId) const;
    void leaveChat(const std::string& conversationId) const;

    /// False for a message of another group, which is none of the page's.
    [[nodiscard]] bool deliver(const ServerMessage& message) const;

private:
    static void post(const protocol::OutgoingMessage& message);

    const TournamentUtil::DetailState& state_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::tournament
