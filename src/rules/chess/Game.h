#pragma once

#include "rules/chess/Captured.h"
#include "rules/chess/CheckLimit.h"
#include "rules/chess/MoveRecord.h"
#include "rules/chess/Setup.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace rules::chess {

/// What a move did.
struct Played {
    Move move;
    MoveRecord record;  ///< What the other boards need in order to follow.
    std::optional<Captured> captured;
    bool capturedHidden = false;
};

/// Why a received move cannot be applied.
enum class Refusal : std::uint8_t { NoSuchPiece, WrongStep };

/// What the bottom side's rules say of a move it has in mind.
enum class Verdict : std::uint8_t { Allowed, Illegal, TooManyChecks };

/// A game as one board follows it: a player's, who owns the bottom side, or a viewer's.
/// Whose turn it is, is the table's business.
class Game {
public:
    /// `random` settles what face-down pieces turn out to be.
    Game(Viewpoint viewpoint, const Setup& setup, Random random);

    Viewpoint viewpoint() const { return viewpoint_; }
    const Grid& grid() const { return grid_; }

    /// Grows during play on a mystery table only.
    const CapturedLists& captured() const { return captured_; }

    /// The game so far, from which any board can be built anew.
    Setup setup() const;

    /// Whether the bottom side may make the move, the check limit considered, and if not, why.
    Verdict judge(Move move) const;
    bool mayPlay(Move move) const { return judge(move) == Verdict::Allowed; }

    /// Every move that `mayPlay` allows.
    std::vector<Move> ownMoves() const;

    /// Every square that `mayPlay` lets the piece on `from` go to.
    std::vector<Square> targetsOf(Square from) const;

    /// Makes a move that `mayPlay` allows, drawing the identities it uncovers.
    Played play(Move move);

    /// Makes a move that came from another board. A refused move changes nothing.
    std::variant<Played, Refusal> apply(const MoveRecord& record);

private:
    IdentityPool& poolOf(Side side) { return pools_[static_cast<int>(side)]; }
    const IdentityPool& poolOf(Side side) const { return pools_[static_cast<int>(side)]; }

    void removeOpenedChessFromRandomList();
    Pawn pawnOn(Square square) const;
    std::optional<Square> find(Side side, const MoveRecord& record) const;
    bool believes(const std::optional<Claim>& claim, Party party, Square square) const;
    std::optional<Claim> settle(const std::optional<Claim>& claim, Party party, Square square);
    Captured capture(Square square, const std::optional<Claim>& claim);
    Played make(Move move, MoveRecord record);

    Viewpoint viewpoint_;
    Grid grid_;
    Random random_;
    std::array<IdentityPool, 2> pools_;
    CheckLimit checkLimit_;
    std::vector<Pawn> deletedPawns_;
    CapturedLists captured_;
};

}  // namespace rules::chess
