#pragma once

#include "protocol/chess/History.h"
#include "rules/Seat.h"
#include "rules/chess/Captured.h"
#include "rules/chess/Grid.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// A finished game, checked once as it arrives and only read from then on.
namespace views::chess {

/// One step as it is drawn: turned when the game is seen from the guest's chair.
struct ReplayStep {
    rules::chess::Grid position;                      ///< After this step's move; the start for the first step.
    std::optional<protocol::chess::MoveRecord> move;  ///< `step` in drawn rows and columns.
    std::optional<rules::chess::Move> squares;
    std::optional<rules::chess::Kind> revealed;                   ///< What the moved face-down piece turned out to be.
    std::optional<std::vector<rules::chess::Captured>> captured;  ///< Every capture so far, when the step says.
    std::optional<std::string> createdAt;
    std::chrono::seconds hostTime{};
    std::chrono::seconds guestTime{};
};

struct ReplayGame {
    rules::Seat myPlayer = rules::Seat::Host;  ///< Drawn at the bottom, in red.
    std::vector<ReplayStep> steps;             ///< The last one holds the result, and no position of its own.
    std::string startAt;                       ///< Empty when unknown.
    protocol::chess::PlayerSummary host;       ///< As the first step names them.
    protocol::chess::PlayerSummary guest;
    protocol::chess::PlayerSummary lastHost;  ///< As the last step names them.
    protocol::chess::PlayerSummary lastGuest;
    protocol::chess::Loser loser;

    /// From 1 to `count()`.
    [[nodiscard]] const ReplayStep& step(int number) const { return steps[number - 1]; }
    [[nodiscard]] int count() const { return static_cast<int>(steps.size()); }

    /// The position before the step's move, which is where showing it starts.
    [[nodiscard]] const rules::chess::Grid& positionBefore(int number) const;

    /// The latest list of captures at or before the step; none before the first capture.
    [[nodiscard]] std::vector<rules::chess::Captured> capturedAt(int number) const;

    [[nodiscard]] rules::chess::Viewpoint viewpoint() const { return rules::chess::Viewpoint::player(myPlayer); }
};

/// Nothing unless every step is whole and names only pieces, players and squares that exist. A game that the user
/// did not play is seen from the guest's chair.
[[nodiscard]] std::optional<ReplayGame> checkSteps(const std::vector<protocol::chess::HistoryStep>& steps,
                                                   const std::string& username);

/// Whether a step file's address may be fetched from the web host: a plain path below it.
[[nodiscard]] bool isPlainPath(std::string_view path);

/// "C2=5": the kind, the file it leaves, the sign and a file or a number of rows. Files count from each side's right.
[[nodiscard]] std::string notationOf(const protocol::chess::MoveRecord& drawn, rules::Seat myPlayer);

}  // namespace views::chess
