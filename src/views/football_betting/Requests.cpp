/*
 * Sends the football requests, sorts their replies into success and failure, and keeps the
 * activity indicator in step with those that wait. Both wait and send go through ask, whose
 * callback passes the answer to hear and then takes back its share of the waiting count. Handlers
 * depend on their owner's life, the callback on that of the Requests object.
 */
#include "views/football_betting/Requests.h"

#include "base/Lookup.h"
#include "core/Global.h"
#include "core/Network.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "views/Controls.h"

#include <utility>

namespace views::football {
namespace {

using protocol::ERROR;
using protocol::GROUP;

void showFailure(protocol::Error error)
{
    engine::runtime().alerts().show(
        {.title = MUI.FOOTBALL_BETTING_ERROR, .message = failureText(error), .buttons = {"OK"}});
}

}  // namespace

// An error that is not in the table gets the general text.
std::string failureText(protocol::Error error)
{
    return base::lookUp<std::string>(
               error,
               {
                   {ERROR.DISABLED_BETTING_ON_CURRENT_GAME, MUI.FOOTBALL_BETTING_DISABLED_BETTING_ON_CURRENT_GAME},
                   {ERROR.NOT_ACCEPT_BET_AFTER_START_GAME, MUI.FOOTBALL_BETTING_NOT_ACCEPT_BET_AFTER_START_GAME},
                   {ERROR.INVALID_BET, MUI.FOOTBALL_BETTING_INVALID_BET},
                   {ERROR.DONT_HAVE_ENOUGH_RUBY, MUI.FOOTBALL_BETTING_DONT_HAVE_ENOUGH_RUBY},
                   {ERROR.CANT_CANCEL_BET, MUI.FOOTBALL_BETTING_CANT_CANCEL_BET},
                   {ERROR.BET_ALREADY_HANDSHAKE, MUI.FOOTBALL_BETTING_BET_ALREADY_HANDSHAKE},
                   {ERROR.ALREADY_HANDSHAKE_BY_ANOTHER_USER, MUI.FOOTBALL_BETTING_ALREADY_HANDSHAKE_BY_ANOTHER_USER},
                   {ERROR.CANT_BET_YOURSELF, MUI.FOOTBALL_BETTING_CANT_BET_YOURSELF},
                   {ERROR.CANCEL_BET_FROM_NOT_OWNER, MUI.FOOTBALL_BETTING_CANCEL_BET_FROM_NOT_OWNER},
                   {ERROR.BET_IS_NOT_EXIST, MUI.FOOTBALL_BETTING_BET_IS_NOT_EXIST},
               })
        .value_or(MUI.FOOTBALL_BETTING_OTHER_ERROR);
}

// Requests still under way will not lower the count any more, so the indicator is taken down here.
Requests::~Requests()
{
    if (waiting_ > 0)
        engine::runtime().alerts().setActivityIndicator(false);
}

void Requests::wait(const base::Lifetime& owner, protocol::OutgoingMessage message, Handlers handlers)
{
    ask(owner, std::move(message), std::move(handlers), true);
}

void Requests::send(const base::Lifetime& owner, protocol::OutgoingMessage message, Handlers handlers)
{
    ask(owner, std::move(message), std::move(handlers), false);
}

void Requests::ask(const base::Lifetime& owner, protocol::OutgoingMessage message, Handlers handlers, bool waits)
{
    if (waits)
        setWaiting(1);
    // Read before the message is moved away; hear needs it to pick out the replies.
    const auto type = message.type;
    global().network->ask(std::move(message),
                          {lifetime_, [this, type, waits, owner = owner.watch(),
                                       handlers = std::move(handlers)](const core::Network::Answer& answer) {
                               // A handler may destroy this object, so the watch is taken
                               // beforehand and asked before the count is touched.
                               const auto alive = lifetime_.watch();
                               // With the owner gone the handlers are replaced by empty ones, yet
                               // hear still runs and shows a refusal.
                               hear(answer, type, owner.alive() ? handlers : Handlers{});
                               // Last, so that a request sent on from a handler keeps the indicator up.
                               if (waits && alive.alive())
                                   setWaiting(-1);
                           }});
}

void Requests::hear(const core::Network::Answer& answer, protocol::Type type, const Handlers& handlers)
{
    bool succeeded = false;
    // No answer becomes an empty list, which leaves `succeeded` false and so ends in onFailure
    // without an alert.
    for (const auto& reply : answer.value_or(std::vector<protocol::ServerMessage>{})) {
        if (reply.group != GROUP.MINI_GAME || reply.type != type)
            continue;
        if (reply.failed())
            showFailure(reply.errorType());
        // The exchange lets only the first successful reply through to onSuccess. A success also
        // rules out onFailure, even if another reply was refused.
        if (reply.succeeded() && !std::exchange(succeeded, true) && handlers.onSuccess)
            handlers.onSuccess(reply);
    }
    if (!succeeded && handlers.onFailure)
        handlers.onFailure();
    if (handlers.onEnded)
        handlers.onEnded();
}

// Touches the indicator only when the count leaves or reaches zero. If a handler sends another
// waiting request, the count goes 1, 2, 1 and the indicator stays up without a flicker.
void Requests::setWaiting(int change)
{
    const bool wasWaiting = waiting_ > 0;
    waiting_ += change;
    if (wasWaiting != (waiting_ > 0))
        engine::runtime().alerts().setActivityIndicator(waiting_ > 0);
}

}  // namespace views::football
