#pragma once

#include "scenes/chinese_chess/room/Commands.h"
#include "scenes/chinese_chess/room/Company.h"
#include "scenes/chinese_chess/room/Exits.h"
#include "scenes/chinese_chess/room/GameEnd.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/Restarts.h"
#include "scenes/chinese_chess/room/RoomChat.h"
#include "scenes/chinese_chess/room/ScreenSharing.h"
#include "scenes/chinese_chess/room/SideBets.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "scenes/chinese_chess/room/TableLink.h"
#include "scenes/chinese_chess/room/TournamentWait.h"
#include "scenes/chinese_chess/room/Turns.h"
#include "scenes/chinese_chess/room/Vigil.h"

namespace scenes::chess {

/// The components of one visit to a table. Each asks the link for the messages and the display for the actions that
/// concern it, and knows only components that stand above it here.
struct Room {
    Room(engine::Group& screen, protocol::Id tableId, protocol::Role role)
        : tableLayer(screen.addGroup()), chatLayer(screen.addGroup()), betLayer(screen.addGroup()),
          dialogLayer(screen.addGroup()), match{.role = role}, link(std::move(tableId))
    {
    }

    // From back to front.
    engine::Group& tableLayer;
    engine::Group& chatLayer;
    engine::Group& betLayer;
    engine::Group& dialogLayer;

    Match match;
    TableLink link;
    TableDisplay display{tableLayer, match};
    Exits exits{link, display};
    Turns turns{match, link, display};
    Vigil vigil{match, link, turns};
    SideBets bets{betLayer, match, link, display};
    Company company{match, link, display, exits, bets};
    GameEnd gameEnd{match, link, display, turns, bets};
    Restarts restarts{match, link, display, turns};
    RoomChat chat{chatLayer, match, link, display};
    Commands commands{dialogLayer, match, link, display, exits, turns, restarts};
    TournamentWait tournament{match, link, display, exits};
    ScreenSharing sharing{match, link, display};
};

}  // namespace scenes::chess
