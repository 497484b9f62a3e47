/*
 * Turns the user's wish to join or create a table into one request at a time and matches each
 * answer to it. A request goes through ask() and send() into asked_, and a later one waits in
 * next_. The callbacks read asked_ to learn what the answer is about, then seat the user or report
 * the refusal, and end with answered(), which frees the slot and sends what waits. Once a seat is
 * taken, no further request goes out.
 */
#include "scenes/caro/lobby/Seating.h"

#include "base/Lookup.h"
#include "base/Utf8.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "scenes/Refusals.h"
#include "scenes/lobby/InvitationPrompt.h"
#include "views/TableTexts.h"

namespace scenes::caro {
namespace {

using namespace Constants;
using namespace protocol::caro;
using protocol::Role;
using protocol::ServerMessage;

constexpr int guestTag = 1;
constexpr int anySeatTag = 0;

}  // namespace

std::string invitationText(const Invitation& invitation)
{
    // An invitation whose host has no level is shown with level 1.
    return base::utf8::isolated(invitation.host.username) + " (" + MUI.LEVEL_LABEL +
           std::to_string(invitation.host.level.value_or(1)) + ") " + MUI.INVITATION_MESSAGE_LABEL + ".\n" +
           MUI.BET_LABEL + ":" + std::to_string(invitation.bet) + "\n" + MUI.TIME_LABEL + ":" +
           views::minutesText(invitation.time) + " " + MUI.TIME_VALUE_LABEL + ".";
}

std::string joinRefusalText(const protocol::Failure& failure)
{
    // Refusals over the stake have their own texts and are tried first; a type that the table
    // below does not list gets the general text.
    if (auto text = stakeRefusalText(failure))
        return std::move(*text);
    return base::lookUp<std::string>(failure.type,
                                     {{ERROR.INVALID_ACTION, MUI.CANNOT_JOIN_TABLE},
                                      {ERROR.JOIN_ONE_MATCH_AT_ONE, MUI.JOIN_ONE_MATCH_AT_ONE},
                                      {ERROR.UNAUTHORIZED_ACCESS_TO_PRIVATE_TABLE, MUI.WRONG_PASSWORD_LABEL},
                                      {ERROR.MATCH_UNAVAILABLE, MUI.GOMOKU_MATCH_UNAVAILABLE_LABEL}})
        .value_or(MUI.CANNOT_JOIN_GAME_LABEL);
}

Seating::Seating(std::function<bool()> takesViewerSeat) : takesViewerSeat_(std::move(takesViewerSeat))
{
    // On one socket every request is answered in turn, and what is lost goes with its connection.
    global().notice->addCallback(lifetime_, [this](const core::Notice& notice) {
        using enum core::NetworkNotice;
        // Without this a lost answer would leave asked_ set, and each later request would wait in
        // next_ for good.
        if (notice == CONNECTION_IS_CLOSED || notice == CANNOT_CONNECT_TO_SERVER || notice == SENDING_IS_FAILED ||
            notice == CONNECTED_TO_SERVER)
            forget();
    });
}

void Seating::joinGomokuGameWithId(const JoinMatch& join)
{
    ask(join);
}

void Seating::createGomokuGame(const CreateMatch& terms)
{
    ask(terms);
}

void Seating::ask(Request request)
{
    // A repeated tap on the same table while its request is out sends nothing more.
    if (isSeated_ || asked_ == request)
        return;
    if (asked_)
        next_ = std::move(request);
    else
        send(request);
}

void Seating::send(const Request& request)
{
    auto& network = *global().network;
    // With no socket the request is dropped before asked_ is set, so that the user can simply ask
    // again.
    if (!network.isExistingSocket())
        return;
    asked_ = request;
    if (const auto* join = std::get_if<JoinMatch>(&request)) {
        // A tagged join carries 1 when it insists on the guest's seat and 0 otherwise; with
        // tagsJoins off it carries no tag at all, which is not the same as 0.
        const auto tag = tagsJoins ? std::optional(join->forceGuest ? guestTag : anySeatTag) : std::nullopt;
        network.tcpSend({GROUP.GOMOKU, TYPE.JOIN_MATCH, *join, tag});
    } else {
        network.tcpSend({GROUP.GOMOKU, TYPE.CREATE_NEW_MATCH, std::get<CreateMatch>(request)});
    }
}

void Seating::answered()
{
    // The slot is freed before the next request goes, because send() fills it again. If the answer
    // brought a seat, the waiting request is dropped.
    asked_.reset();
    if (auto next = std::exchange(next_, std::nullopt); next && !isSeated_)
        send(*next);
}

void Seating::forget()
{
    asked_.reset();
    next_.reset();
}

void Seating::joinTableCallback(const ServerMessage& answer)
{
    // An answer counts only while a join is out. One with a code other than success or failure
    // leaves the request waiting.
    const auto* join = asked_ ? std::get_if<JoinMatch>(&*asked_) : nullptr;
    if (!join || (answer.code != CODE.SUCCESSFUL_REQUEST && answer.code != CODE.FAILED_REQUEST))
        return;
    // Copied, because join points into asked_, which is emptied before this method ends.
    const protocol::Id matchId = join->matchId;
    if (answer.failed()) {
        reportRefusal(joinRefusalText(answer.error.value_or(protocol::Failure{})));
        // Listeners run while asked_ is still set, so a request they make is queued in next_ and
        // sent by answered() just below.
        refused.emit();
        return answered();
    }

    // An answer without data gives no role, so neither branch applies and the request merely ends.
    const Role role = answer.hasData() ? answer.dataAs<JoinAnswer>().role : Role::None;
    if (role == Role::Viewer && !takesViewerSeat_()) {
        // The seat is the server's until it is given back.
        if (matchId != watched)
            global().network->tcpSend({GROUP.GOMOKU, TYPE.LEAVE_MATCH, MatchRequest{matchId}});
        declined.emit();
    } else if (role == Role::Host || role == Role::Guest || role == Role::Viewer) {
        seat(role, matchId);
    }
    answered();
}

void Seating::createTableCallback(const ServerMessage& answer)
{
    if (!asked_ || !std::holds_alternative<CreateMatch>(*asked_) ||
        (answer.code != CODE.SUCCESSFUL_REQUEST && answer.code != CODE.FAILED_REQUEST))
        return;
    if (answer.succeeded())
        seat(Role::Host, answer.dataAs<MatchRequest>().matchId);
    else
        reportRefusal(createRefusalText(answer));
    answered();
}

void Seating::isInvitedCallback(const ServerMessage& push)
{
    if (!push.isPush() || !push.hasData())
        return;
    const auto invitation = push.dataAs<Invitation>();
    // The invited user joins through the same queue as a tap in the list, so his acceptance waits
    // if another request is out.
    const auto accept = [this, join = JoinMatch{invitation.matchId, invitation.password, true}] {
        joinGomokuGameWithId(join);
    };
    promptInvitation(invitationText(invitation), {lifetime_, accept});
}

void Seating::seat(Role role, const protocol::Id& matchId)
{
    // A second seat changes neither the cookie nor the listeners' state.
    if (std::exchange(isSeated_, true))
        return;
    // The cookie is filled before the signal, so that listeners find the table and role in it.
    global().cookies.gomoku.matchId = matchId;
    global().cookies.gomoku.role = role;
    seated.emit(role);
}

}  // namespace scenes::caro
