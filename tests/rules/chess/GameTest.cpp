/*
 * Plays moves on several boards of one game, each seen by the host, the guest or a viewer, and
 * checks that they stay in step. `play` makes a move on the mover's board and returns a
 * `MoveRecord`; `apply` carries it to another board and answers with `Played` or a `Refusal`. The
 * tests forge records to provoke refusals, rebuild boards from `setup`, and count checks in a row
 * through `judge`. Random sources are passed in with fixed seeds, so that a failure can be
 * repeated.
 */
#include "rules/chess/Game.h"

#include "perft_lib/Perft.h"
#include "rules/chess/Moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace rules::chess {
namespace {

constexpr auto host = Viewpoint::player(Seat::Host);
constexpr auto guest = Viewpoint::player(Seat::Guest);
constexpr auto viewer = Viewpoint::viewer();

// The engine lives inside the returned function, so each source has its own sequence. Both bounds
// can be drawn.
Random seeded(unsigned seed)
{
    return [engine = std::minstd_rand(seed)](int low, int high) mutable {
        return std::uniform_int_distribution(low, high)(engine);
    };
}

Game newGame(Viewpoint viewpoint, Variant variant = Variant::Normal)
{
    return {viewpoint, startingSetup(variant), seeded(1)};
}

// `game` is a copy, so the caller's board is untouched even when the record is accepted, which
// gives an empty result. A refused record must leave the grid as it was.
std::optional<Refusal> refusalOf(Game game, const MoveRecord& record)
{
    const Grid before = game.grid();
    const auto result = game.apply(record);
    if (std::holds_alternative<Played>(result))
        return std::nullopt;
    EXPECT_EQ(game.grid(), before);
    return std::get<Refusal>(result);
}

bool sameGame(const Setup& left, const Setup& right)
{
    // Pawns may be listed in any order, but deleted pawns must agree in order too.
    return std::ranges::is_permutation(left.pawns, right.pawns) && left.deletedPawns == right.deletedPawns;
}

TEST(Game, RecordsSpeakFromTheMoversSide)
{
    using enum Direction;
    // `move` is in the mover's own view, `step` in the host's: the guest's {8, 2} is {11 - 8, 10 -
    // 2} = {3, 8}. The number in a notation is a count of rows for a straight move forward or
    // backward, but the column of arrival, as the mover sees it, for a sideways or slanting one.
    // So the chariot from row 10 to 8 has 2, and the horse going to column 3 has 3.
    const struct {
        Viewpoint mover;
        Move move;
        Identity piece;
        Notation notation;
        HostMove step;
    } cases[]{
        {host, {{10, 1}, {8, 1}}, {Kind::Chariot, 1}, {Forward, 2}, {{10, 1}, {8, 1}}},
        {host, {{10, 2}, {8, 3}}, {Kind::Horse, 1}, {Forward, 3}, {{10, 2}, {8, 3}}},
        {host, {{8, 8}, {9, 8}}, {Kind::Cannon, 2}, {Backward, 1}, {{8, 8}, {9, 8}}},
        {guest, {{8, 2}, {8, 5}}, {Kind::Cannon, 1}, {Sideways, 5}, {{3, 8}, {3, 5}}},
        {guest, {{10, 4}, {9, 5}}, {Kind::Advisor, 1}, {Forward, 5}, {{1, 6}, {2, 5}}},
        {guest, {{10, 7}, {8, 9}}, {Kind::Elephant, 2}, {Forward, 9}, {{1, 3}, {3, 1}}},
        {guest, {{7, 7}, {6, 7}}, {Kind::Soldier, 4}, {Forward, 1}, {{4, 3}, {5, 3}}},
    };
    for (const auto& [mover, move, piece, notation, step] : cases)
        EXPECT_EQ(newGame(mover).play(move).record, (MoveRecord{mover.bottom, piece, false, notation, step}))
            << wordOf(piece.kind);
}

// The receiver is a copy, so many moves can be tried against one position. An ASSERT leaves only
// this function, hence the ASSERT_NO_FATAL_FAILURE around the calls.
void expectToArrive(Game receiver, const MoveRecord& record)
{
    const auto result = receiver.apply(record);
    ASSERT_TRUE(std::holds_alternative<Played>(result));
    ASSERT_EQ(std::get<Played>(result).record, record);  // Its `step` is worked out anew, from the notation.
}

void playRandomGame(Variant variant, unsigned seed)
{
    const Random random = seeded(seed);
    // The boards get different seeds on purpose: one that drew a face-down piece's identity
    // itself, instead of taking it from the record, would soon differ from the others.
    Game mover(host, startingSetup(variant), seeded(seed + 100));
    Game other(guest, startingSetup(variant), seeded(seed + 200));
    Game watcher = newGame(viewer, variant);

    for (int ply = 0; ply < 120 && !mover.ownMoves().empty(); ++ply) {
        const auto moves = mover.ownMoves();
        for (const Move move : moves) {
            // Each move is tried on a copy; only the one picked after the loop advances the three
            // boards.
            const MoveRecord record = Game(mover).play(move).record;
            ASSERT_NO_FATAL_FAILURE(expectToArrive(other, record));
            ASSERT_NO_FATAL_FAILURE(expectToArrive(watcher, record));
        }
        const MoveRecord record = mover.play(moves[random(0, static_cast<int>(moves.size()) - 1)]).record;
        other.apply(record);
        watcher.apply(record);
        ASSERT_TRUE(sameGame(mover.setup(), other.setup()) && sameGame(mover.setup(), watcher.setup()));
        // Every seventh ply a board is rebuilt from the viewer's setup, so the rest of the game
        // also tests that a setup holds all that is needed to play on.
        if (ply % 7 == 0)
            other = Game(other.viewpoint(), watcher.setup(), seeded(seed + ply));
        // The roles change last, because the rebuilt board takes its viewpoint from `other`.
        std::swap(mover, other);
    }
}

TEST(Game, EveryLegalMoveOfRandomGamesReachesTheOtherBoards)
{
    for (const Variant variant : {Variant::Normal, Variant::Mystery})
        for (unsigned seed = 1; seed <= 12; ++seed)
            ASSERT_NO_FATAL_FAILURE(playRandomGame(variant, seed)) << "seed " << seed;
}

TEST(Game, OnlyTheCapturerLearnsWhatAFaceDownPieceWas)
{
    Game capturer = newGame(host, Variant::Mystery);
    const MoveRecord record = capturer.play({{8, 2}, {1, 2}}).record;
    ASSERT_TRUE(record.openChess && record.deletedChess);
    EXPECT_EQ(capturer.captured(),
              (CapturedLists{.blueList = {{Seat::Guest, record.deletedChess->identity.kind, true}}}));

    Game owner = newGame(guest, Variant::Mystery);
    owner.apply(record);
    EXPECT_EQ(owner.captured(), CapturedLists{.redList = {{Seat::Guest}}});

    Game watcher = newGame(viewer, Variant::Mystery);
    watcher.apply(record);
    EXPECT_EQ(watcher.captured(), CapturedLists{.blueList = {{Seat::Guest}}});

    // The capturer's setup knows the piece, yet a board rebuilt from it for another viewpoint must
    // still hide it.
    for (const Game& game : {capturer, owner, watcher})
        EXPECT_EQ(Game(game.viewpoint(), capturer.setup(), seeded(1)).captured(), game.captured());
}

TEST(Game, ANormalTableListsNoCapturesUntilItIsRebuilt)
{
    Game game = newGame(host);
    EXPECT_EQ(game.play({{8, 2}, {1, 2}}).captured, (Captured{Seat::Guest, Kind::Horse}));
    EXPECT_EQ(game.captured(), CapturedLists{});
    EXPECT_EQ(Game(host, game.setup(), seeded(1)).captured().blueList.size(), 1U);
}

TEST(Game, ImpossibleRecordsAreRefused)
{
    // The genuine record is a cannon going from {8, 2} to {1, 2}, seven rows forward. A move of 6
    // would end on row 2, past the screen on row 3, and one of 9 on row -1. With -2,147,483,647
    // the row would be 8 + 2,147,483,647, more than an int holds, so the number must be judged
    // without overflow. The first case is the control: without it, a board that refuses everything
    // would pass.
    const struct {
        const char* what;
        void (*forge)(MoveRecord&);
        std::optional<Refusal> refusal = Refusal::WrongStep;
    } cases[]{
        {"untouched", [](MoveRecord&) {}, std::nullopt},
        {"no identity: drawn here", [](MoveRecord& r) { r.openChess = r.deletedChess = {}; }, std::nullopt},
        {"a third cannon", [](MoveRecord& r) { r.piece.index = 3; }, Refusal::NoSuchPiece},
        {"face-up", [](MoveRecord& r) { r.hidden = false; }, Refusal::NoSuchPiece},
        {"beyond the screen", [](MoveRecord& r) { r.notation.move = 6; }},
        {"off the board", [](MoveRecord& r) { r.notation.move = 9; }},
        {"far off the board", [](MoveRecord& r) { r.notation.move = -2'147'483'647; }},
        {"a second general",
         [](MoveRecord& r) {
             r.openChess->identity = {Kind::General, 1};
         }},
        {"a third horse",
         [](MoveRecord& r) {
             r.openChess->identity = {Kind::Horse, 3};
         }},
        {"changing sides", [](MoveRecord& r) { r.openChess->party = Party::Opponent; }},
        {"taking an own piece", [](MoveRecord& r) { r.deletedChess->party = Party::Mover; }},
    };
    for (const auto& [what, forge, refusal] : cases) {
        MoveRecord record = newGame(host, Variant::Mystery).play({{8, 2}, {1, 2}}).record;
        forge(record);
        for (const Viewpoint viewpoint : {guest, viewer})
            EXPECT_EQ(refusalOf(newGame(viewpoint, Variant::Mystery), record), refusal) << what;
    }
}

// The table above forges a cannon's record on a fresh board, where no horse could step sideways and stay on it.
TEST(Game, AHorseRecordGoesForwardOrBackwardOnly)
{
    const auto setup = perft::readFen("3k5/9/9/9/4N4/9/9/9/9/4K4 w").value().setup;
    MoveRecord record = Game(host, setup, seeded(1)).play({{5, 5}, {6, 3}}).record;
    // This makes sure that the direction alone sets the forged record apart from a good one.
    ASSERT_EQ(record.notation, (Notation{Direction::Backward, 3}));

    record.notation.direction = Direction::Sideways;
    for (const Viewpoint viewpoint : {guest, viewer})
        EXPECT_EQ(refusalOf(Game(viewpoint, setup, seeded(1)), record), Refusal::WrongStep);
}

TEST(Game, APlayerRefusesAnIdentityThatIsAlreadyKnown)
{
    Game mover = newGame(host, Variant::Mystery);
    Game other = newGame(guest, Variant::Mystery);
    const MoveRecord first = mover.play({{7, 1}, {6, 1}}).record;
    other.apply(first);

    MoveRecord second = mover.play({{7, 9}, {6, 9}}).record;
    second.openChess = first.openChess;
    EXPECT_EQ(refusalOf(other, second), Refusal::WrongStep);
    // A rebuilt board must recover the known identities from the setup, and refuse the same.
    EXPECT_EQ(refusalOf(Game(guest, other.setup(), seeded(1)), second), Refusal::WrongStep);
}

TEST(Game, ChecksInARowAreLimited)
{
    // The top general never answers, so every move along the two open lines checks.
    Game game(host, perft::readFen("R3k4/9/9/9/4R4/9/9/9/9/3K4N w").value().setup, seeded(1));
    // A refused move is not played, so the position stays as it was when this gives false.
    const auto plays = [&](Move move) { return game.mayPlay(move) && (game.play(move), true); };

    for (int row = 5; row < 9; ++row)
        ASSERT_TRUE(plays({{row, 5}, {row + 1, 5}}));
    EXPECT_EQ(game.judge({{9, 5}, {8, 5}}), Verdict::TooManyChecks) << "a piece's fifth";

    // The other chariot's move ends the first one's run of four, so {9, 5} to {8, 5} is allowed
    // now. These four moves also check, which brings the player to eight in a row.
    for (const Move move : {Move{{1, 1}, {1, 2}}, {{9, 5}, {8, 5}}, {{1, 2}, {1, 3}}, {{1, 3}, {2, 3}}})
        ASSERT_TRUE(plays(move));
    EXPECT_EQ(game.judge({{10, 9}, {8, 8}}), Verdict::TooManyChecks) << "a player's ninth";
    EXPECT_EQ(game.judge({{10, 9}, {9, 9}}), Verdict::Illegal) << "no horse's move at all";
    EXPECT_EQ(game.targetsOf({10, 9}), std::vector<Square>{}) << "the chariots check whatever the horse does";

    ASSERT_TRUE(plays({{8, 5}, {8, 1}}));
    EXPECT_EQ(game.judge({{8, 1}, {8, 5}}), Verdict::Allowed) << "after a quiet move";
}

TEST(Game, AQuietMoveEndsAPiecesRunOfChecks)
{
    // In the second case the chariot's line to the general stays open while the horse moves. Its
    // run still ends, because another piece has moved in between.
    const struct {
        const char* name;
        Move quiet;
        Move check;
    } cases[]{
        {"the checking piece's own", {{9, 5}, {9, 1}}, {{9, 1}, {9, 5}}},
        {"another piece's", {{10, 9}, {8, 8}}, {{9, 5}, {8, 5}}},
    };
    for (const auto& [name, quiet, check] : cases) {
        SCOPED_TRACE(name);
        Game game(host, perft::readFen("4k4/9/9/9/4R4/9/9/9/9/3K4N w").value().setup, seeded(1));
        for (int row = 5; row < 9; ++row)
            game.play({{row, 5}, {row + 1, 5}});
        ASSERT_EQ(game.judge({{9, 5}, {8, 5}}), Verdict::TooManyChecks);

        ASSERT_EQ(game.judge(quiet), Verdict::Allowed);
        game.play(quiet);
        EXPECT_EQ(game.judge(check), Verdict::Allowed);
    }
}

TEST(IdentityPool, GivesEachIdentityOnceAndKeepsTheLast)
{
    IdentityPool pool;
    const Random random = seeded(1);
    std::vector<Identity> drawn;
    for (int i = 0; i < 15; ++i) {
        const Identity identity = pool.draw(random).value();
        EXPECT_TRUE(canBeHidden(identity) && std::ranges::count(drawn, identity) == 0);
        drawn.push_back(identity);
    }
    // A side has 15 pieces besides its general, so the pool is down to its last identity here and
    // must repeat it rather than come back empty.
    EXPECT_EQ(pool.draw(random), drawn.back());
}

}  // namespace
}  // namespace rules::chess
