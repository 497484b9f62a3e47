#pragma once

#include "protocol/chess/Lobby.h"

namespace scenes::chess {

using Tables = std::vector<protocol::chess::TableSummary>;

/// Of the waiting tables, those whose stake is worth the user's while; if there are none, the two with the largest.
/// A user who can pay no stake of the room sees them all.
[[nodiscard]] Tables tablesWorthPlaying(Tables tables);

/// The largest stake first, and equal stakes by their numbers as they are written.
[[nodiscard]] Tables sortTableList(Tables tables);

/// Whether the user is too strong to sit down with that table's host.
[[nodiscard]] bool isOffLimits(const protocol::chess::TableSummary& table);

/// Tells such a user why.
[[nodiscard]] std::string offLimitsText();

}  // namespace scenes::chess
