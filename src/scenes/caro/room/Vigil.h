#pragma once

#include "engine/Timer.h"

namespace scenes::caro {

struct Match;
class TableLink;

/// Asks for the table when the room may have missed what nothing else would show it:
/// - a request for the table that has had no answer for long is sent again. Before a game no time report comes, and
///   during one a report shows the room behind only by its version, which a lost answer to a seat broadcast or to the
///   tap on a result leaves as it was;
/// - a game that has had no time report for long may have ended unheard: the room asks, unforced, so that a room that
///   has missed nothing stays as it is.
class Vigil {
public:
    Vigil(const Match& match, TableLink& link);

private:
    void check() const;
    void startWaiting();

    const Match& match_;
    TableLink& link_;
    engine::Timer watch_;
    engine::Timer quiet_;
};

}  // namespace scenes::caro
