#include "scenes/caro/lobby/Seating.h"

#include "base/Lookup.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "scenes/Refusals.h"
#include "scenes/lobby/InvitationPrompt.h"
#include "views/TableTexts.h"

namespace scenes::caro {
namespace {

using namespace Constants;
using namespace protocol::caro;
using protocol::Role;
using protocol::ServerMessage;

/// Longer than any answer takes on a live link.
constexpr auto answerWait = 5s;

constexpr int guestTag = 1;
constexpr int anySeatTag = 0;

}  // namespace

std::string invitationText(const Invitation& invitation)
{
    return invitation.host.username + " (" + MUI.LEVEL_LABEL + std::to_string(invitation.host.level.value_or(1)) +
           ") " + MUI.INVITATION_MESSAGE_LABEL + ".\n" + MUI.BET_LABEL + ":" + std::to_string(invitation.bet) + "\n" +
           MUI.TIME_LABEL + ":" + views::minutesText(invitation.time) + " " + MUI.TIME_VALUE_LABEL + ".";
}

std::string joinRefusalText(const protocol::Failure& failure)
{
    if (auto text = stakeRefusalText(failure))
        return std::move(*text);
    return base::lookUp<std::string>(failure.type,
                                     {{ERROR.INVALID_ACTION, MUI.CANNOT_JOIN_TABLE},
                                      {ERROR.JOIN_ONE_MATCH_AT_ONE, MUI.JOIN_ONE_MATCH_AT_ONE},
                                      {ERROR.UNAUTHORIZED_ACCESS_TO_PRIVATE_TABLE, MUI.WRONG_PASSWORD_LABEL},
                                      {ERROR.MATCH_UNAVAILABLE, MUI.GOMOKU_MATCH_UNAVAILABLE_LABEL}})
        .value_or(MUI.CANNOT_JOIN_GAME_LABEL);
}

void Seating::joinGomokuGameWithId(const JoinMatch& join)
{
    if (!mayAsk())
        return;
    pending_.once(answerWait, [] {});
    global().cookies.gomoku.matchId = join.matchId;
    const auto tag = tagsJoins ? std::optional(join.forceGuest ? guestTag : anySeatTag) : std::nullopt;
    global().network->tcpSend({GROUP.GOMOKU, TYPE.JOIN_MATCH, join, tag});
}

void Seating::createGomokuGame(const CreateMatch& terms)
{
    if (!mayAsk())
        return;
    pending_.once(answerWait, [] {});
    global().network->tcpSend({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, terms});
}

void Seating::joinTableCallback(const ServerMessage& answer)
{
    if (answer.code != CODE.SUCCESSFUL_REQUEST && answer.code != CODE.FAILED_REQUEST)
        return;
    pending_.stop();
    if (answer.failed()) {
        reportRefusal(answer, joinRefusalText);
        return refused.emit();
    }
    if (!answer.hasData())
        return;

    const Role role = answer.dataAs<JoinAnswer>().role;
    if (role == Role::Viewer && !takesViewerSeat_()) {
        // The seat is the server's until it is given back.
        global().network->tcpSend({GROUP.GOMOKU, TYPE.LEAVE_MATCH, MatchRequest{global().cookies.gomoku.matchId}});
        declined.emit();
    } else if (role == Role::Host || role == Role::Guest || role == Role::Viewer) {
        seat(role);
    }
}

void Seating::createTableCallback(const ServerMessage& answer)
{
    if (answer.code != CODE.SUCCESSFUL_REQUEST && answer.code != CODE.FAILED_REQUEST)
        return;
    pending_.stop();
    if (answer.succeeded()) {
        global().cookies.gomoku.matchId = answer.dataAs<MatchRequest>().matchId;
        seat(Role::Host);
    } else {
        reportRefusal(createRefusalText(answer));
    }
}

void Seating::isInvitedCallback(const ServerMessage& push)
{
    if (!push.isPush() || !push.hasData())
        return;
    const auto invitation = push.dataAs<Invitation>();
    const auto accept = [this, join = JoinMatch{invitation.matchId, invitation.password, true}] {
        joinGomokuGameWithId(join);
    };
    promptInvitation(invitationText(invitation), {lifetime_, accept});
}

void Seating::seat(Role role)
{
    if (std::exchange(isSeated_, true))
        return;
    global().cookies.gomoku.role = role;
    seated.emit(role);
}

}  // namespace scenes::caro
