#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/RoomEvent.h"
#include "views/chinese_chess/Table.h"

namespace views::chess {

/// Covers the board of a tournament table until its game starts: what the table waits for, a countdown, and once both
/// players are there the guest's Ready or the host's Start. It is built from the view's table record.
class TournamentPanel : public Group {
public:
    TournamentPanel(const Table& table, const RoomSignal& events);

    void showTournamentTimer();
    void hideTournamentTimer();

    /// Builds the panel anew while a tournament table is not playing, and removes it otherwise.
    void updateTournamentTimer();

private:
    void offer(RoomAction action, const std::string& pattern, DisplayObject& countdown);

    const Table& table_;
    const RoomSignal& events_;
};

}  // namespace views::chess
