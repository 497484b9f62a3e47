/*
 * Keeps one board's copy of a game in step with the others. A local move is tested by `judge` and
 * made by `play`, a received one is tested and made by `apply`, and both end in `make`. There the
 * face-down pieces involved get their identities first, then the capture is recorded, and only
 * then does the grid change. The identity pools say what face-down pieces may still become, so
 * they are cut down to fit the setup at the start and shrink as pieces are settled.
 */
#include "rules/chess/Game.h"

#include "rules/chess/Moves.h"

#include <utility>

namespace rules::chess {

Game::Game(Viewpoint viewpoint, const Setup& setup, Random random)
    : viewpoint_(viewpoint), grid_(gridOf(setup, viewpoint)), random_(std::move(random)),
      deletedPawns_(setup.deletedPawns)
{
    poolOf(Side::Bottom).shuffle(random_);
    removeOpenedChessFromRandomList();
    for (const Pawn& pawn : deletedPawns_)
        captured_.add(seenFrom(viewpoint_, pawn), viewpoint_);
}

// The pools start full, so what the setup already reveals is struck out here. A general among
// these pieces does no harm, because no pool holds one and removing an absent identity does
// nothing.
void Game::removeOpenedChessFromRandomList()
{
    for (const Pawn& pawn : deletedPawns_)
        poolOf(viewpoint_.sideOf(pawn.player)).removeAnElement({pawn.kind, pawn.index});
    for (const Square square : allSquares)
        if (const auto& piece = grid_[square]; piece && !piece->hidden)
            poolOf(piece->side).removeAnElement(identityOf(*piece));
}

Setup Game::setup() const
{
    Setup setup{.variant = grid_.variant(), .deletedPawns = deletedPawns_};
    for (const Square square : allSquares)
        if (grid_[square])
            setup.pawns.push_back(pawnOn(square));
    return setup;
}

Verdict Game::judge(Move move) const
{
    // `isPlayable` has to come before the side test, since it establishes that `move.from` is on
    // the board and occupied.
    if (viewpoint_.isViewer || !isPlayable(grid_, move) || grid_[move.from]->side != Side::Bottom)
        return Verdict::Illegal;
    // The check limit matters only to a move that gives check, so a piece at its limit may still
    // make a quiet move.
    if (checkLimit_.allowsCheckBy(*grid_[move.from]) || !isAttacked(grid_.after(move), Side::Top))
        return Verdict::Allowed;
    return Verdict::TooManyChecks;
}

std::vector<Move> Game::ownMoves() const
{
    auto moves = playableMoves(grid_, Side::Bottom);
    // For a viewer this empties the list, because `judge` calls every viewer's move illegal.
    std::erase_if(moves, [this](Move move) { return !mayPlay(move); });
    return moves;
}

std::vector<Square> Game::targetsOf(Square from) const
{
    auto targets = suggest(grid_, from);
    std::erase_if(targets, [this, from](Square to) { return !mayPlay({from, to}); });
    return targets;
}

Played Game::play(Move move)
{
    // A copy, because `make` empties `move.from` and may replace the piece with its uncovered
    // self. The record and the check count both need the piece as it was. The move is not tested
    // again here.
    const Piece mover = *grid_[move.from];
    const Played played = make(move, {.player = viewpoint_.bottom,
                                      .piece = identityOf(mover),
                                      .hidden = mover.hidden,
                                      .notation = encodeStep(mover, move)});
    checkLimit_.count(mover, *grid_[move.to], isAttacked(grid_, Side::Top));
    return played;
}

std::variant<Played, Refusal> Game::apply(const MoveRecord& record)
{
    // A player's board receives moves for the top side only, while a viewer's follows both seats.
    const auto from = find(viewpoint_.isViewer ? viewpoint_.sideOf(record.player) : Side::Top, record);
    if (!from)
        return Refusal::NoSuchPiece;

    // The notation is read by the kind the piece moves as, which for a face-down piece is that of
    // its starting square. Every test comes before `make`, so a refusal leaves grid and pools as
    // they were.
    const auto to = decodeStep(*grid_[*from], *from, record.notation);
    if (!to || !isPlayable(grid_, {*from, *to}) || !believes(record.openChess, Party::Mover, *from) ||
        !believes(record.deletedChess, Party::Opponent, *to))
        return Refusal::WrongStep;
    return make({*from, *to}, record);
}

Pawn Game::pawnOn(Square square) const
{
    const Piece& piece = *grid_[square];
    return {viewpoint_.toHost(square), piece.kind, piece.index, viewpoint_.seatOf(piece.side), piece.hidden};
}

std::optional<Square> Game::find(Side side, const MoveRecord& record) const
{
    // Identity alone can be ambiguous: a face-down piece from the second horse's square and an
    // uncovered piece that turned out to be the second horse share one. The `hidden` flag tells
    // them apart.
    for (const Square square : allSquares)
        if (const auto& piece = grid_[square];
            piece && piece->side == side && identityOf(*piece) == record.piece && piece->hidden == record.hidden)
            return square;
    return std::nullopt;
}

/// A claim about a square that holds no face-down piece is never used, so it is not judged.
bool Game::believes(const std::optional<Claim>& claim, Party party, Square square) const
{
    const auto& piece = grid_[square];
    if (!claim || !piece || !piece->hidden)
        return true;
    // A viewer's board checks only that the identity is possible, not whether its own pool still
    // holds it.
    return claim->party == party && canBeHidden(claim->identity) &&
           (viewpoint_.isViewer || poolOf(piece->side).contains(claim->identity));
}

/// What a face-down piece on the square is: as claimed, or else as drawn here.
std::optional<Claim> Game::settle(const std::optional<Claim>& claim, Party party, Square square)
{
    const auto& piece = grid_[square];
    if (!piece || !piece->hidden)
        return std::nullopt;

    IdentityPool& pool = poolOf(piece->side);
    if (claim) {
        pool.removeAnElement(claim->identity);
        return claim;
    }
    // Reached when the record carries no claim, as in `play`. An empty pool leaves the piece
    // unsettled.
    if (const auto drawn = pool.draw(random_))
        return Claim{party, *drawn};
    return std::nullopt;
}

Captured Game::capture(Square square, const std::optional<Claim>& claim)
{
    // Must run before the grid changes, as it reads the taken piece from its square. `hidden`
    // stays as it was even when a claim replaces the identity.
    Pawn& pawn = deletedPawns_.emplace_back(pawnOn(square));
    if (claim) {
        pawn.kind = claim->identity.kind;
        pawn.index = claim->identity.index;
    }
    // A face-down piece without a settled identity is listed by owner alone.
    const Captured captured = pawn.hidden && !claim ? Captured{.owner = pawn.player} : seenFrom(viewpoint_, pawn);
    if (grid_.variant() == Variant::Mystery)
        captured_.add(captured, viewpoint_);
    return captured;
}

Played Game::make(Move move, MoveRecord record)
{
    record.step = {viewpoint_.toHost(move.from), viewpoint_.toHost(move.to)};
    // Both calls look at the grid as it stands before the move, when each piece is still on its
    // own square.
    record.deletedChess = settle(record.deletedChess, Party::Opponent, move.to);
    record.openChess = settle(record.openChess, Party::Mover, move.from);

    Played played{.move = move, .record = record};
    // `target` refers to the cell itself, which the mover will overwrite, so all that is wanted of
    // it is read before `grid_.make`.
    if (const auto& target = grid_[move.to]) {
        played.captured = capture(move.to, record.deletedChess);
        played.capturedHidden = target->hidden;
    }
    grid_.make(move);
    // The uncovered piece is built afresh: face-up, with its new kind and index and a
    // `continuingCheck` of 0.
    if (record.openChess) {
        const auto [kind, index] = record.openChess->identity;
        grid_[move.to] = Piece{.kind = kind, .side = grid_[move.to]->side, .index = index};
    }
    return played;
}

}  // namespace rules::chess
