#pragma once

#include "engine/Timer.h"

namespace scenes::chess {

struct Match;
class TableLink;
class Turns;

/// Asks for the table when it has been quiet for long. Only a running game has time reports to show what the room has
/// missed: nothing follows the end of a game, a guest's getting ready, or a lost answer with the details.
/// The request is not forced, so a room that has missed nothing stays as it is.
class Vigil {
public:
    Vigil(const Match& match, TableLink& link, const Turns& turns);

private:
    void startWaiting();
    void ask() const;

    const Match& match_;
    const TableLink& link_;
    const Turns& turns_;
    engine::Timer quiet_;
};

}  // namespace scenes::chess
