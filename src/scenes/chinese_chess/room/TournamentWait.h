#pragma once

#include "base/Handle.h"
#include "engine/DisplayObject.h"
#include "engine/Timer.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/TableLink.h"

namespace scenes::chess {

class Exits;
class TableDisplay;

/// What differs at a tournament table: the wait for its game, the players who come and go meanwhile, its cancellation,
/// and the way back to the tournament afterwards.
class TournamentWait {
public:
    TournamentWait(Match& match, TableLink& link, TableDisplay& display, Exits& exits);
    TournamentWait(const TournamentWait&) = delete;
    TournamentWait& operator=(const TournamentWait&) = delete;
    ~TournamentWait();

    /// Takes every details answer, and keeps asking for more while they show a tournament game that has not started.
    void updateTournamentMatchInfo(const std::optional<TableDetails>& details);

private:
    void updateTournamentStatus(const ServerMessage& push);
    void showTournamentAlert();

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Exits& exits_;
    engine::Timer getTournamentMatchInfo_;
    engine::Timer leaveGameScenceTimer_;
    base::Handle<engine::DisplayObject> tournamentResultAlert_;
};

}  // namespace scenes::chess
