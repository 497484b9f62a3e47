#pragma once

#include "scenes/caro/room/Company.h"
#include "scenes/caro/room/Exits.h"
#include "scenes/caro/room/GameEnd.h"
#include "scenes/caro/room/Invitations.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/Panels.h"
#include "scenes/caro/room/Reminders.h"
#include "scenes/caro/room/Restarts.h"
#include "scenes/caro/room/RoomChat.h"
#include "scenes/caro/room/TableDisplay.h"
#include "scenes/caro/room/TableLink.h"
#include "scenes/caro/room/Turns.h"
#include "scenes/caro/room/Vigil.h"

namespace scenes {
class BaseScene;
}

namespace scenes::caro {

/// The components of one visit to a Caro table. Each asks the link for the messages and the display for the events
/// that concern it, and knows only components that stand above it here.
struct Room {
    Room(engine::Group& screen, protocol::Id matchId, protocol::Role role)
        : tableLayer(screen.addGroup()), chatLayer(screen.addGroup()), borderLayer(screen.addGroup()),
          dialogLayer(screen.addGroup()), match{.role = role}, link(std::move(matchId))
    {
    }

    // From back to front.
    engine::Group& tableLayer;
    engine::Group& chatLayer;
    engine::Group& borderLayer;  ///< The frame that tells a viewer he only watches.
    engine::Group& dialogLayer;

    Match match;
    TableLink link;
    Vigil vigil{match, link};
    TableDisplay display{tableLayer, match};
    Turns turns{match, link, display};
    Reminders reminders{match, display};
    Exits exits{dialogLayer, match, link};
    RoomChat chat{chatLayer, match, link, display};
    GameEnd gameEnd{match, link, display, turns};
    Restarts restarts{dialogLayer, match, link, turns};
    Company company{match, link, display, turns, reminders, chat};
    Invitations invitations{match, link, exits};
    Panels panels{match, link, display};
};

/// The room of the Caro table on `screen`, or null when it shows none.
[[nodiscard]] Room* roomOf(BaseScene* screen);

}  // namespace scenes::caro
