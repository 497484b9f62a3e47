#include "scenes/chinese_chess/room/Vigil.h"

#include "core/Constants.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/Turns.h"

namespace scenes::chess {
namespace {

using namespace Constants;

/// Longer than from one time report to the next.
constexpr auto patience = 7s;

}  // namespace

Vigil::Vigil(const Match& match, TableLink& link, const Turns& turns) : match_(match), link_(link), turns_(turns)
{
    startWaiting();
    link.onPush(TYPE.SYNC_PLAYING_TIME_IN_CHINESE_CHESS_TABLES, [this](const auto&) { startWaiting(); });
    link.on(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, [this](const ServerMessage& answer) {
        if (answer.failed())
            quiet_.stop();
        else
            startWaiting();
    });

    // After these the room waits for the user to dismiss an alert.
    for (const auto type :
         {TYPE.KILL_CHINESE_CHESS_TABLE, TYPE.KICKS_GUEST_OUT_OF_CHINESE_CHESS_TABLE, TYPE.CANCEL_TOURNAMENT_TABLE})
        link.onPush(type, [this](const auto&) { quiet_.stop(); });
}

void Vigil::startWaiting()
{
    quiet_.every(patience, [this] { ask(); });
}

void Vigil::ask() const
{
    const bool lacksDetails = !match_.gameData.host;
    if (lacksDetails || (match_.areBothSeated() && !turns_.isOver()))
        link_.getDetailsOfTable(std::nullopt);
}

}  // namespace scenes::chess
