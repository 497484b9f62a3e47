/*
 * Judges the user's room by events from both ends. The server's signals and the client's own moves
 * fill a set of known positions, a list of endings and a balance reckoned apart. News of an end is
 * matched to its ending, and the popup is checked at once and again after the reading time. What
 * may lag for a while, such as balances, versions and pictures, is not failed here but returned by
 * `disagreement`, which a caller can ask again until the two ends agree.
 */
#include "ChessReferee.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "drive/Sight.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "rules/chess/Moves.h"
#include "scenes/chinese_chess/GameScene.h"
#include "scenes/chinese_chess/room/Room.h"
#include "views/chinese_chess/BoardPieces.h"
#include "views/chinese_chess/FinishLayer.h"
#include "views/chinese_chess/Objects.h"
#include "views/chinese_chess/ResultPopup.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace soak {
namespace {

using namespace Constants;
using namespace local_server::chess;
using namespace views::chess;
using protocol::chess::MoveRecord;
using rules::chess::Pawn;
using rules::chess::Setup;

constexpr auto readingTime = 3s;
constexpr int winnersPercent = 90;

/// The client counts whole seconds, on a beat of its own.
constexpr auto clockTolerance = 2s;

/// The first `T` that lies at most `depth` levels under `group`.
template <class T>
T* findIn(const engine::Group& group, int depth)
{
    for (const auto& child : group.children()) {
        // A child is tested before its own children, so an outer match wins over one nested in it.
        // At depth 1 only the direct children are looked at.
        if (auto* found = dynamic_cast<T*>(&*child))
            return found;
        if (const auto* inner = depth > 1 ? dynamic_cast<const engine::Group*>(&*child) : nullptr) {
            if (auto* found = findIn<T>(*inner, depth - 1))
                return found;
        }
    }
    return nullptr;
}

FinishLayer* finishLayer()
{
    return findIn<FinishLayer>(*currentRoom().display.view(), 2);
}

/// Two letters for each square in the host's order, and then for each captured piece.
std::string describe(const Setup& setup)
{
    using rules::chess::colCount, rules::chess::rowCount;
    const auto letters = [](const Pawn& pawn) {
        const char first = pawn.player == Seat::Host ? 'A' : 'a';
        // A host's piece of kind 0 reads "A " face up and "A?" while hidden; the guest's reads "a
        // " or "a?".
        return std::string{static_cast<char>(first + static_cast<int>(pawn.kind)), pawn.hidden ? '?' : ' '};
    };
    std::string text(2 * rowCount * colCount, '.');
    // Rows and columns count from 1. With nine columns, the piece at row 2, column 3 starts at 2 *
    // (1 * 9 + 2) = 22. The order of the list leaves no trace here.
    for (const Pawn& pawn : setup.pawns)
        text.replace(2 * ((pawn.square.row - 1) * colCount + pawn.square.col - 1), 2, letters(pawn));
    // Captured pieces have no square, so they follow in the order of the list. Two setups that
    // list the same captures in another order give different texts.
    for (const Pawn& pawn : setup.deletedPawns)
        text += letters(pawn);
    return text;
}

/// Whether the board has a picture for each piece, in its place, and no other.
bool isDrawn(const Setup& setup, const Board& board)
{
    const auto& pictures = findIn<BoardPieces>(board, 1)->children();
    const auto hasPicture = [&](const Pawn& pawn) {
        // No kind is passed for a hidden piece, so the expected name cannot depend on what it
        // hides.
        const auto name = pictureName(artworkOf(pawn.player), pawn.hidden ? std::nullopt : std::optional(pawn.kind));
        // A picture lies where this user sees it, so the piece's square must be turned to his
        // viewpoint before the two are compared.
        const auto square = board.game().viewpoint().toBoard(pawn.square);
        return std::ranges::any_of(pictures, [&](const auto& picture) {
            return squareAt({picture->x(), picture->y()}) == square &&
                   dynamic_cast<const engine::Image&>(*picture).path().ends_with(name);
        });
    };
    // The equal count rules out a picture left over from a captured piece, which the search by
    // piece alone would miss.
    return pictures.size() == setup.pawns.size() && std::ranges::all_of(setup.pawns, hasPicture);
}

/// The texts and the pictures' file names in the upper or the lower half of a popup.
std::set<std::string> labelsOf(const ResultPopup& popup, bool isLowerHalf)
{
    const drive::Sight sight;
    const double middle = engine::runtime().stage().screen().center().y;
    std::set<std::string> labels;
    for (const drive::Sighting& sighting : sight.all()) {
        const engine::DisplayObject* owner = sighting.object;
        // The sightings cover the whole screen; climbing the parents keeps those that belong to
        // this popup.
        while (owner && owner != &popup)
            owner = owner->parent();
        if (owner && (sighting.box.center().y > middle) == isLowerHalf)
            labels.insert(sighting.label.substr(sighting.label.rfind('/') + 1));
    }
    return labels;
}

}  // namespace

scenes::chess::Room& currentRoom()
{
    const auto* screen = dynamic_cast<scenes::chess::GameScene*>(engine::runtime().scenes().screen());
    // The game scene may still be on the screen when the stay in its room is over, so both are
    // asked.
    if (!screen || !screen->room().link.stay().alive())
        throw drive::Error("The user has left the room; " + drive::Driver::describeScreen());
    return screen->room();
}

bool showsFinishLayer()
{
    return finishLayer() != nullptr;
}

// The user's room must already be showing, as `currentRoom` throws otherwise. The position found
// on the table counts as played, and the balance found there is where the reckoning starts. A
// viewer has no seat, which the other methods take as having no moves, debts or winnings.
ChessReferee::ChessReferee(rig::Rig& rig, local_server::chess::Table& table)
    : rig_(rig), table_(table), user_(rig.account(global().user.username)), seat_(table.seatOf(user_)),
      balance_(user_.money), positions_{describe(table.position.setup())}
{
    auto& served = tables(rig.server());
    served.moveMade.listen(lifetime_, [this](const MoveMade& made) { noteMove(made.move); });
    served.gameOver.listen(lifetime_, std::bind_front(&ChessReferee::noteEnd, this));
    currentRoom().display.ownMove.listen(lifetime_, std::bind_front(&ChessReferee::noteOwnMove, this));
    global().network->addCallback(lifetime_, std::bind_front(&ChessReferee::noteNews, this));
    engine::runtime().enterFrame.listen(lifetime_, [this] { watch(); });
}

ChessReferee::~ChessReferee()
{
    const auto endedBy = [this](int reason) { return std::ranges::count(endings_, reason, &Ending::reason); };
    fmt::print("{} moves; {} mates, {} time-ups, {} resignations; {} results never arrived\n", moves_,
               endedBy(GAME_DATA.CHECKMATED), endedBy(GAME_DATA.TIME_UP), endedBy(GAME_DATA.RESIGNED),
               std::ranges::count(endings_, false, &Ending::wasHeard));
}

// The client's board shows the user's move before the server has taken it, so the position it led
// to is recorded here as well as in `noteMove`.
void ChessReferee::noteOwnMove(const MoveRecord& move)
{
    const auto& room = currentRoom();
    positions_.insert(describe(room.display.board()->game().setup()));
    movesUntaken_.push_back(move);
    // A version is owed only if the move was made in step: with the table at 12 and the room now
    // at 13, the table owes 13. A move made on a stale board may rightly never be taken, so it
    // leaves no debt.
    if (table_.isPlaying() && table_.turn == seat_ && room.match.version == table_.version + 1)
        versionOwed_ = room.match.version;
}

// Runs when the table has already applied the move and passed the turn, so the mover is the
// opposite of the side now to move.
void ChessReferee::noteMove(const MoveRecord& move)
{
    ++moves_;
    positions_.insert(describe(table_.position.setup()));
    if (opposite(table_.turn) != seat_)
        return;
    MoveRecord made = move;
    made.version.reset();
    // The list is emptied whatever the outcome. If the same move is taken a second time with no
    // new one made, nothing is left to match it, and the test fails. Cleared of its version, the
    // server's record equals only records that carry none.
    EXPECT_GT(std::ranges::count(std::exchange(movesUntaken_, {}), made), 0) << "The user did not make this move";
}

void ChessReferee::noteEnd(const GameOver& end)
{
    EXPECT_TRUE(rig_.sent(TYPE.REPORT_HACKED_MOVE).empty()) << "The board refused a move";
    const Seat loser = end.loser.value();
    // The bottom of the screen is the user's own side, or the host's for a viewer. If the guest
    // loses before a viewer, the bottom has won.
    endings_.push_back({.hasBottomWon = loser != seat_.value_or(Seat::Host),
                        .reason = end.reason,
                        .balances = {table_.chair(opposite(loser)).user->money, table_.chair(loser).user->money}});
    EXPECT_NE(end.reason, GAME_DATA.DISCONNECTED);
    if (!seat_)
        return;

    // With a stake of 500 the winner gains 450 and the loser pays 500. A viewer has returned
    // above, so his balance stays as it was.
    balance_ += loser == seat_ ? -table_.stake() : table_.stake() * winnersPercent / 100;
    if (loser == seat_ && end.reason == GAME_DATA.TIME_UP) {
        // The table must still name the loser as the one to move, with at most the tolerance left
        // on his clock.
        EXPECT_TRUE(table_.turn == seat_ && table_.timeLeftForMove() <= clockTolerance)
            << "The user lost on time with " << table_.clockOf(loser).count() << " ms left";
    }
}

void ChessReferee::noteNews(const protocol::ServerMessage& message)
{
    if (message.type != TYPE.FINISHES_CHINESE_CHESS_TABLE || message.failed())
        return;
    const auto finish = message.dataAs<protocol::chess::GameFinish>();
    // Each game takes a tenth of the stake out of the two players' money together: at a stake of
    // 500, 200,000 becomes 199,950 and then 199,900. So the same pair of balances does not come
    // back in a later game between them.
    const auto isNamed = [&finish](const Ending& ending) {
        return ending.balances == std::pair(*finish.winner->money, *finish.loser->money) &&
               ending.reason == finish.reason;
    };
    // Relies on `noteEnd` having recorded the game before its news gets here.
    Ending& ending = *std::find_if(endings_.rbegin(), endings_.rend(), isNamed);
    // News heard before changes nothing, and does not start the reading time afresh.
    if (std::exchange(ending.wasHeard, true))
        return;
    // Must come before the copy into `lastHeard_`, which is what `checkResult` and `disagreement`
    // read.
    ending.leadsToBreak = finish.set.breakTime > 0s;
    lastHeard_ = ending;
    readingUntil_ = engine::now() + readingTime;
    checkResult();
}

// An old position passes, since the client may lag behind the table; `differenceOfTables` is what
// asks for the present one. A move applied twice leads to a position outside the set.
void ChessReferee::checkPosition() const
{
    const std::string position = describe(currentRoom().display.board()->game().setup());
    EXPECT_TRUE(positions_.contains(position)) << "Nobody played this position: " << position;
}

void ChessReferee::watch()
{
    if (readingUntil_ && engine::now() >= *readingUntil_) {
        // Cleared before the second check, so that it runs once and `isReading` lets the players
        // go on.
        readingUntil_.reset();
        // The newest ending must be the one heard: if another game has ended since without its
        // news, the popup may rightly be gone.
        if (!table_.isPlaying() && endings_.back().wasHeard)  // A later game may take the result away.
            checkResult();
    }
}

void ChessReferee::checkResult() const
{
    const auto* popup = finishLayer() ? findIn<ResultPopup>(*finishLayer(), 1) : nullptr;
    // `ASSERT_TRUE` leaves the function at once, so the rows of a missing popup are not read.
    ASSERT_TRUE(popup) << "No result shows at " << engine::now().count() << " ms";

    const Ending& ending = lastHeard_;
    // The winner's row is the lower one if the bottom has won, and the loser's is the other. At a
    // stake of 500 the rows must show 450 and 500.
    const auto winner = labelsOf(*popup, ending.hasBottomWon);
    const auto loser = labelsOf(*popup, !ending.hasBottomWon);
    const auto amount = [this](int percent) { return Util::toNumberWithSymol(table_.stake() * percent / 100); };
    EXPECT_TRUE(winner.contains("win_en.png") && winner.contains(amount(winnersPercent)))
        << "The winner's row reads " << testing::PrintToString(winner);
    EXPECT_TRUE(loser.contains(Util::getReasonImageLose(ending.reason)) && loser.contains(amount(100)))
        << "The loser's row reads " << testing::PrintToString(loser);
}

std::optional<std::string> ChessReferee::disagreement() const
{
    // Between the end of a game and its news the client still has the old balance, so a difference
    // here can be passing.
    if (global().user.money != balance_ || user_.money != balance_)
        return fmt::format("the balance is {} here and {} there, not {}", global().user.money, user_.money, balance_);
    if (auto debt = debtOfUser())
        return debt;

    // The finished game stays on the board under its result, until the user goes on or the break is over.
    if (!showsFinishLayer())
        return differenceOfTables();
    // A result may stay as long as the user likes, unless a new game runs beneath it or the break
    // it led to is over.
    if (table_.isPlaying() || (lastHeard_.leadsToBreak && !table_.isOnBreak))
        return "the result of an earlier game still covers the table";
    return std::nullopt;
}

// These are the things the table waits for from the user's client. Mate and time-up are owed by
// the side to move, so neither is asked while the other player is thinking, nor of a viewer.
std::optional<std::string> ChessReferee::debtOfUser() const
{
    if (table_.version < versionOwed_)
        return "the user's move has not reached the table";
    if (!table_.isPlaying() || table_.turn != seat_)
        return std::nullopt;
    if (isMated(table_.position.grid(), table_.position.viewpoint().sideOf(table_.turn)))
        return "the user's mate has not been reported";
    if (table_.timeLeftForMove() <= 0s)
        return "the user's time-up has not been reported";
    return std::nullopt;
}

std::optional<std::string> ChessReferee::differenceOfTables() const
{
    const auto& match = currentRoom().match;
    const Board& board = *currentRoom().display.board();
    if (match.version != table_.version)
        return fmt::format("the version is {}, not {}", match.version, table_.version);
    if (match.gameData.status != table_.status)
        return fmt::format("the status is {}, not {}", static_cast<int>(match.gameData.status),
                           static_cast<int>(table_.status));
    // For a viewer the client's `isMyTurn` stands for the host's turn, as he watches from the
    // host's side.
    if (match.isMyTurn != (table_.turn == seat_.value_or(Seat::Host)))
        return "the wrong player is to move";

    const Setup setup = table_.position.setup();
    if (describe(board.game().setup()) != describe(setup))
        return fmt::format("the position is\n{}, not\n{}", describe(board.game().setup()), describe(setup));
    // The game behind the board can be right while its pictures are not, so they are compared
    // apart.
    if (!isDrawn(setup, board))
        return "the pictures are not those of the position";
    return std::nullopt;
}

}  // namespace soak
