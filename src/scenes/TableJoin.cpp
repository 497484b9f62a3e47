/*
 * Asks for a seat at a chess table and remembers the target until the server answers. The answer
 * takes the target out again, and then either the refusal is explained or the room for the
 * answered role opens. One target waits at a time: a later request replaces it, and a new
 * connection drops it.
 */
#include "scenes/TableJoin.h"

#include "base/Lookup.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "protocol/chess/Lobby.h"
#include "scenes/Navigation.h"
#include "scenes/Refusals.h"
#include "views/ChessRoom.h"

#include <utility>

namespace scenes {
namespace {

using namespace Constants;

constexpr auto indicatorTime = 1s;

void showIndicator(bool shown)
{
    engine::runtime().alerts().setActivityIndicator(shown);
}

}  // namespace

TableJoin::TableJoin()
{
    global().network->addCallback(lifetime_, [this](const protocol::ServerMessage& message) { hear(message); });
    // However late an answer is, the user has the seat. It is lost only with its socket.
    global().notice->addCallback(lifetime_, [this](const core::Notice& notice) {
        if (notice == core::NetworkNotice::CONNECTED_TO_SERVER)
            pending_.reset();
    });
}

void TableJoin::request(Target target)
{
    global().network->tcpSend({GROUP.CHINESE_CHESS, TYPE.USER_JOINS_CHINESE_CHESS_TABLE,
                               protocol::chess::JoinTable{.tableId = target.tableId}});
    pending_ = std::move(target);
    showIndicator(true);
    // The indicator goes out after a second even without an answer. The target stays pending, so a
    // later answer still opens the room.
    indicator_.once(indicatorTime, [] { showIndicator(false); });
}

void TableJoin::hear(const protocol::ServerMessage& message)
{
    // A push of this type tells of somebody else joining the table that the user is at.
    if (!pending_ || !message.is(GROUP.CHINESE_CHESS, TYPE.USER_JOINS_CHINESE_CHESS_TABLE) || message.isPush())
        return;
    // Taken out before anything else happens, so that a second answer finds nothing pending and is
    // ignored.
    const Target target = *std::exchange(pending_, {});
    showIndicator(false);

    if (!message.succeeded()) {
        if (views::isInChineseChessRoom())
            return;  // A room reports every refused join itself.
        reportRefusal(message, [](const protocol::Failure& failure) { return joinFailureText(failure); });
    } else if (const auto room = chessRoomFor(message.dataAs<protocol::chess::JoinAnswer>().role)) {
        global().roomType = target.roomType;
        global().cookies.chineseChess = {.tableId = target.tableId, .role = target.role};
        sceneManager().gotoScene(*room, {.effect = Effect::Flip});
    }
}

std::optional<std::string> chessRoomFor(protocol::Role role)
{
    switch (role) {
    case HOST_ROLE: return SCR_CHINESE_CHESS_HOST;
    case GUEST_ROLE: return SCR_CHINESE_CHESS_GUEST;
    case VIEWER_ROLE: return SCR_CHINESE_CHESS_VIEWER;
    // For such a role hear changes neither the cookie nor the room kind, and the user stays on the
    // current screen.
    default: return std::nullopt;
    }
}

// The first text found wins: stake, then the two table errors, then `otherwise`, then the general
// label. For PLAYERS_BANNED_YOU the stake lookup gives nothing, the table lookup answers, and
// `otherwise` is not used.
std::string joinFailureText(const protocol::Failure& failure, const std::optional<std::string>& otherwise)
{
    if (auto text = stakeRefusalText(failure))
        return std::move(*text);
    return base::lookUp<std::string>(
               failure.type, {{ERROR.PLAYERS_BANNED_YOU, MUI.PLAYERS_BANNED_YOU},
                              {ERROR.CHINESE_CHESS_TABLE_UNAVAILABLE, MUI.CHINESE_CHESS_TABLE_UNAVAILABLE_LABEL}})
        .value_or(otherwise.value_or(MUI.CANNOT_JOIN_GAME_LABEL));
}

}  // namespace scenes
