#pragma once

#include "base/Lifetime.h"
#include "protocol/Types.h"

namespace scenes::caro {

struct Match;
class TableDisplay;

/// Nudges the player whom the table waits for: the guest to get ready, the host to start, and whoever has the first
/// move of a game. Each reminder ends when its step is taken; one runs at a time.
class Reminders {
public:
    Reminders(const Match& match, const TableDisplay& display) : match_(match), display_(display) {}

    /// After details are applied, with the status that they replaced, if any.
    void remindOnChange(std::optional<protocol::GameStatus> before);

    void stop() { reminder_.end(); }

private:
    const Match& match_;
    const TableDisplay& display_;
    base::Lifetime reminder_;
};

}  // namespace scenes::caro
