/*
 * Turns the steps of a finished game into a ReplayGame, or into nothing when one of them is
 * broken, so that its readers need not check again. checkSteps walks the steps in order;
 * positionOf, takeMove and capturesOf convert the parts of one step, and a failure in one of them
 * drops the whole game. The viewpoint is settled before the walk, because squares and sides are
 * turned by it. notationOf works on moves that are already turned, while isPlainPath stands apart
 * and tests an address.
 */
#include "views/chinese_chess/replay/ReplayGame.h"

#include "base/Lookup.h"
#include "protocol/chess/Pawn.h"
#include "rules/chess/Viewpoint.h"

#include <algorithm>
#include <cstdlib>

namespace views::chess {

using namespace rules::chess;
using protocol::chess::HistoryStep;
using protocol::chess::MoveRecord;
using rules::Seat;

namespace {

constexpr int snapshotRows = rowCount + 1;  // Row 0 is empty.
// One more than the board has, so that a column counted from 1 is its own index; positionOf
// refuses a piece in column 0.
constexpr int snapshotCols = colCount + 1;

/// What the replay draws stays on the board, whichever way it is turned.
Square drawn(Viewpoint viewpoint, int row, int col)
{
    return viewpoint.toBoard({row, col});
}

bool isEmpty(const base::Json& row)
{
    return row.isNull() || (row.isArray() && row.items().empty());
}

std::optional<Grid> positionOf(const base::Json& snapshot, Viewpoint viewpoint)
{
    if (!snapshot.isArray() || snapshot.items().size() != snapshotRows || !isEmpty(snapshot.items()[0]))
        return std::nullopt;
    Grid grid;
    for (int row = 1; row <= rowCount; ++row) {
        // A row may be shorter than the board, and the cells left out are empty squares. A row
        // that is null or too long refuses the whole snapshot.
        const auto& cells = snapshot.items()[row];
        if (!cells.isArray() || cells.items().size() > snapshotCols)
            return std::nullopt;
        for (int col = 0; col < static_cast<int>(cells.items().size()); ++col) {
            const auto& cell = cells.items()[col];
            if (cell.isNull())
                continue;
            const auto pawn = base::fromJson<std::optional<protocol::chess::Pawn>>(cell);
            const auto kind = pawn ? kindOfCode(pawn->code) : std::nullopt;
            const auto seat = pawn ? rules::seatOfNumber(pawn->player) : std::nullopt;
            if (col == 0 || !kind || !seat)
                return std::nullopt;
            grid[drawn(viewpoint, row, col)] =
                Piece{.kind = *kind, .side = viewpoint.sideOf(*seat), .hidden = pawn->hidden, .index = pawn->index};
        }
    }
    return grid;
}

// An empty list is a valid answer and differs from nothing, which means that a piece or a player
// is unknown.
std::optional<std::vector<Captured>> capturesOf(const std::vector<protocol::chess::CapturedPawn>& pawns)
{
    std::vector<Captured> captured;
    for (const auto& pawn : pawns) {
        const auto kind = kindOfCode(pawn.code);
        const auto seat = rules::seatOfNumber(pawn.player);
        if (!kind || !seat)
            return std::nullopt;
        captured.push_back({.owner = *seat, .kind = kind, .indicator = pawn.indicator});
    }
    return captured;
}

/// Turns the move's squares the way the position is turned, and checks that it names a piece and squares that exist.
bool takeMove(const MoveRecord& given, Viewpoint viewpoint, ReplayStep& step)
{
    // These are the squares as given, and they are checked before drawn() turns them.
    const auto& [row, col, nextRow, nextCol] = given.step;
    if (!rules::seatOfNumber(given.player) || !kindOfCode(given.code) || !legalPosition(HostSquare{row, col}) ||
        !legalPosition(HostSquare{nextRow, nextCol}))
        return false;
    const Move squares{drawn(viewpoint, row, col), drawn(viewpoint, nextRow, nextCol)};
    if (given.openChess) {
        step.revealed = kindOfCode(given.openChess->code);
        if (!step.revealed)
            return false;
    }
    step.move = given;
    // The copied record gets the turned squares too, so `move` and `squares` name the same places.
    step.move->step = {squares.from.row, squares.from.col, squares.to.row, squares.to.col};
    step.squares = squares;
    return true;
}

bool hasBothPlayers(const HistoryStep& step)
{
    return step.player1 && step.player2;
}

}  // namespace

const Grid& ReplayGame::positionBefore(int number) const
{
    // Step 1 has nothing before it and gives its own position; step 5 gives the position of step
    // 4.
    return step(std::max(number - 1, 1)).position;
}

std::vector<Captured> ReplayGame::capturedAt(int number) const
{
    // A step may come without a list, so this looks back to the nearest one: with lists at steps 4
    // and 7, step 6 gets that of step 4. An empty list also ends the search.
    for (int shown = number; shown >= 1; --shown) {
        if (step(shown).captured)
            return *step(shown).captured;
    }
    return {};
}

std::optional<ReplayGame> checkSteps(const std::vector<HistoryStep>& steps, const std::string& username)
{
    // The test for no steps comes first, because front() and back() need an element.
    if (steps.empty() || !steps.back().loser || !hasBothPlayers(steps.front()) || !hasBothPlayers(steps.back()))
        return std::nullopt;

    ReplayGame game;
    game.host = *steps.front().player1;
    game.guest = *steps.front().player2;
    game.lastHost = *steps.back().player1;
    game.lastGuest = *steps.back().player2;
    game.loser = *steps.back().loser;
    game.startAt = steps.front().startAt.value_or("");
    game.myPlayer = username == game.host.username ? Seat::Host : Seat::Guest;
    const auto viewpoint = game.viewpoint();

    const auto last = static_cast<int>(steps.size());
    for (int number = 1; number <= last; ++number) {
        const HistoryStep& given = steps[number - 1];
        ReplayStep step;
        step.createdAt = given.createdAt;
        step.hostTime = std::chrono::seconds(given.player1RemainingTime);
        step.guestTime = std::chrono::seconds(given.player2RemainingTime);
        // Of five steps, 1 is the start, 2 to 4 are moves with positions, and 5 is the result. A
        // game of one step counts as a start: it needs its snapshot, and the copy from the step
        // before is not reached while there is none.
        const bool hasPosition = number < last || number == 1;
        if (hasPosition) {
            const auto position = given.pawnSnapshot ? positionOf(*given.pawnSnapshot, viewpoint) : std::nullopt;
            if (!position)
                return std::nullopt;
            step.position = *position;
        }
        const bool isMoveStep = number > 1 && number < last;
        if (isMoveStep && (!given.lastMove || !takeMove(*given.lastMove, viewpoint, step)))
            return std::nullopt;
        if (given.deletedPawnSnapshot) {
            step.captured = capturesOf(*given.deletedPawnSnapshot);
            if (!step.captured)
                return std::nullopt;
        }
        // This must come before the push, while back() is still the step before; the result then
        // repeats the position in which the game ended.
        if (!hasPosition)
            step.position = game.steps.back().position;
        game.steps.push_back(std::move(step));
    }
    return game;
}

bool isPlainPath(std::string_view path)
{
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '/';
    };
    // "games/12.json" passes. A leading slash, "..", "//", a colon, a percent sign or a question
    // mark is refused, so the text cannot name another host, climb out of its folder or carry a
    // query.
    return !path.empty() && path.front() != '/' && std::ranges::all_of(path, allowed) && path.find("..") == path.npos &&
           path.find("//") == path.npos;
}

std::string notationOf(const MoveRecord& drawn, Seat myPlayer)
{
    constexpr std::string_view letters = "KABRCNP";
    const bool isMine = drawn.player == rules::numberOf(myPlayer);
    // With nine columns, column 8 is file 2 for the user and file 8 for the opponent, since the
    // two count from opposite ends.
    const auto file = [isMine](int col) { return isMine ? colCount + 1 - col : col; };
    const char letter = kindOfCode(drawn.code) ? letters[drawn.code - 1] : '?';
    const auto sign =
        base::lookUp<std::string, std::string>(drawn.direction, {{".", "+"}, {"-", "="}, {"/", "-"}}).value_or("");
    // A sideways move, and any move of B, A or N, ends with the file reached; the others end with
    // the rows crossed. The user's C going sideways from column 8 to 5 gives "C2=5", and R going
    // from row 10 to 6 in column 9 with direction "." gives "R1+4".
    const bool givesFile = sign == "=" || letter == 'B' || letter == 'A' || letter == 'N';
    const int last = givesFile ? file(drawn.step.nextCol) : std::abs(drawn.step.nextRow - drawn.step.row);
    return std::string(1, letter) + std::to_string(file(drawn.step.col)) + sign + std::to_string(last);
}

}  // namespace views::chess
