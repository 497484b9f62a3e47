/*
 * Seats a user and up to two house players at one table, plays for all of them, and compares what
 * the client shows with what the server holds. The house players act by asking the server
 * directly, while the user acts only by tapping the screen, so his moves pass through the client.
 * Listeners for ended games, server messages and frames note results and decide when the user has
 * read one. The version that the table gives each change ties these together: it dates the news
 * and tells which number the user's next stone must carry.
 */
#include "CaroSitting.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/constants/Gomoku.h"
#include "core/util/Money.h"
#include "drive/Find.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "local_server/caro/House.h"
#include "scenes/Navigation.h"
#include "views/Label.h"
#include "views/caro/Board.h"
#include "views/caro/Objects.h"
#include "views/caro/PlayerBar.h"
#include "views/caro/RoomView.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

namespace soak {
namespace {

using namespace Constants;
using namespace local_server::caro;
using protocol::Role;
using rules::caro::Cell;
using rules::caro::Mark;

constexpr protocol::Money fortune = 100'000;
// Each player acts on about one glance in two, which varies the pauses between moves.
constexpr int glancesPerAction = 2;

/// What the user takes to read a result, once it shows.
constexpr auto readingTime = 3s;

constexpr auto closeResult = "btn_end_close.png";

/// After this, a tap that sent no stone is taken as one that the board did not take.
constexpr auto tapPatience = 1s;

/// Where a tap meets the board and no bar: the status line lies under the top bar.
constexpr double topOfPlay = 70;
constexpr double bottomMargin = 60;

// One step for each direction of a line, as column and row. The opposite directions are left out
// because lineThrough walks each of these both ways.
constexpr std::array<std::pair<int, int>, 4> lines{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};

const views::caro::Board* shownBoard()
{
    return drive::findIn<const views::caro::Board>(engine::runtime().stage());
}

const views::caro::RoomView* shownView()
{
    return drive::findIn<const views::caro::RoomView>(engine::runtime().stage());
}

/// The longest line of `mark` that a stone on the cell would be part of.
int lineThrough(const rules::caro::Game& game, Cell cell, Mark mark)
{
    // The count begins at 1 for the cell itself. With own stones in columns 4, 5 and 7 of a row,
    // column 6 gives 1 + 1 + 2 = 4.
    int longest = 0;
    for (const auto& [dc, dr] : lines) {
        int length = 1;
        for (const int sign : {1, -1}) {
            for (Cell next{cell.col + sign * dc, cell.row + sign * dr};
                 rules::caro::onBoard(next) && game[next] == mark; next = {next.col + sign * dc, next.row + sign * dr})
                ++length;
        }
        longest = std::max(longest, length);
    }
    return longest;
}

/// Each stone on the table, by its cell as "col,row", with its mark.
using Stones = std::map<std::pair<int, int>, Mark>;

// A map keeps the cells sorted, so two tables compare equal whatever order their stones were laid
// in.
Stones stonesOf(const Match& match)
{
    Stones stones;
    for (const Cell cell : match.hostStones)
        stones[{cell.col, cell.row}] = Mark::X;
    for (const Cell cell : match.guestStones)
        stones[{cell.col, cell.row}] = Mark::O;
    return stones;
}

std::string describe(const Stones& stones)
{
    std::string text;
    for (const auto& [cell, mark] : stones)
        text += fmt::format("{}{},{} ", mark == Mark::X ? 'X' : 'O', cell.first, cell.second);
    return text;
}

// Switches off the player's own play and his acceptance of invitations on each call, so that he
// moves only when the sitting asks on his behalf.
HousePlayer& housePlayer(rig::Rig& rig, bool isHost)
{
    auto& player = house(rig.server()).player(isHost ? "CaroRival" : "CaroOther");
    player.plays = false;
    player.acceptsInvitations = false;
    return player;
}

const char* sceneOf(Role role)
{
    return role == Role::Host ? SCR_GOMOKU_HOST : role == Role::Guest ? SCR_GOMOKU_GUEST : SCR_GOMOKU_VIEWER;
}

/// Seats everyone at a new table, and takes the user to it.
Match& gather(rig::Rig& rig, Dice& dice, Role role, const protocol::caro::CreateMatch& terms)
{
    // The house's chance is seeded from the trial's dice, so that a replay repeats it too.
    house(rig.server()).seed = static_cast<unsigned>(dice.next());
    auto& user = rig.account(global().user.username);
    HousePlayer& host = housePlayer(rig, true);
    HousePlayer& guest = housePlayer(rig, false);
    // The client's copy of the user's money is set along with the server's account. If they
    // differed from the start, the comparison of the bars could fail without any trouble on the
    // link.
    global().user.money = user.money = host.account().money = guest.account().money = fortune;

    // A user who hosts has the table opened in his name. Otherwise the first house player hosts
    // it.
    Match& match = role == Role::Host ? matches(rig.server()).open(user, terms) : *host.host(terms);
    // A user in the guest's seat is entered into the match by hand, with the status that goes with
    // a guest who is not ready yet. For the other roles the second house player sits down instead.
    if (role == Role::Guest) {
        match.guest = &user;
        match.status = GAME_STATUS.WAITING;
    } else {
        guest.sitAt(match);
    }
    if (role == Role::Viewer)
        match.viewers.push_back(&user);
    // The cookies name the match and the role, and are set before the scene that shows them is
    // entered.
    global().cookies.gomoku = {.matchId = match.id, .role = role};
    scenes::sceneManager().gotoScene(sceneOf(role), {});
    // Later steps look for both the board and the view, so the sitting begins only when both are
    // there.
    rig.waitUntil([] { return shownBoard() && shownView(); });
    return match;
}

}  // namespace

// Picks a free cell, or nothing when none of the given cells is free. About 3 choices in 18 are
// purely random, 5 extend the other player's longest line, which blocks it, and 10 extend the own
// one. Games so tend towards fives without all running alike.
std::optional<Cell> chooseStone(const rules::caro::Game& game, Mark mark, const std::vector<Cell>& cells, Dice& dice)
{
    std::vector<Cell> free;
    std::ranges::copy_if(cells, std::back_inserter(free), [&](Cell cell) { return !game.refusalAt(cell); });
    if (free.empty())
        return std::nullopt;
    if (dice.oneIn(6))
        return dice.pick(free);
    const Mark aim = dice.oneIn(3) ? rules::caro::other(mark) : mark;
    int best = 0;
    std::vector<Cell> bestCells;
    // A longer line drops the cells gathered so far, and an equal one joins them. For lengths 2,
    // 3, 3, 1 the dice choose between the second and third cells. Each length is at least 1, so
    // the list is never empty.
    for (const Cell cell : free) {
        const int length = lineThrough(game, cell, aim);
        if (length > best)
            bestCells.clear();
        if (length >= best) {
            best = length;
            bestCells.push_back(cell);
        }
    }
    return dice.pick(bestCells);
}

// The members' initializers already gather everyone and wait for the table to show. The listeners
// come after that, so they hear nothing of the setting up.
CaroSitting::CaroSitting(rig::Rig& rig, Dice& dice, Role role, const protocol::caro::CreateMatch& terms)
    : rig_(rig), dice_(dice), role_(role), match_(gather(rig, dice, role, terms))
{
    matches(rig.server()).gameEnded.listen(lifetime_, [this](const GameEnd& end) { noteEnd(end); });
    global().network->addCallback(lifetime_, [this](const protocol::ServerMessage& message) { noteNews(message); });
    engine::runtime().enterFrame.listen(lifetime_, [this] {
        if (readingUntil_ && engine::now() >= *readingUntil_)
            checkResult();
    });
}

CaroSitting::~CaroSitting()
{
    const auto endedBy = [this](int reason) { return std::ranges::count(endings_, reason, &GameEnd::reason); };
    const auto userLost = std::ranges::count_if(
        endings_, [this](const GameEnd& end) { return isUserSeated() && end.hostLost == (role_ == Role::Host); });
    fmt::print("{} fives, {} time-ups, {} draws; the user lost {}; {} results were taken away by a table built afresh "
               "before they were read\n",
               endedBy(GAME_DATA.NORMAL), endedBy(GAME_DATA.TIME_UP), endedBy(GAME_DATA.DRAW), userLost, resultsLost_);
}

void CaroSitting::noteEnd(const GameEnd& end)
{
    // The server reports the games of all its tables here.
    if (end.match != &match_)
        return;
    endings_.push_back(end);
    // Moves sent up to now belong to the game that ended. The comparison of boards looks only
    // behind this mark, so an old stone on the same cell cannot vouch for a new one.
    sentBeforeGame_ = rig_.sent(TYPE.MAKE_A_MOVE).size();
    // The spells are meant to be short enough for the server to keep an absent player's place, so
    // no game may end by disconnection.
    EXPECT_NE(end.reason, GAME_DATA.DISCONNECTED);
    EXPECT_TRUE(rig_.sent(TYPE.VERIFY_INVALID_MOVE).empty()) << "The board refused a stone that the table took";
}

/// The result shows after the stone of a five has had its moment.
void CaroSitting::noteNews(const protocol::ServerMessage& message)
{
    if (!message.is(GROUP.GOMOKU, TYPE.FINISH_MATCH) || !(message.isPush() || message.succeeded()) ||
        message.data["matchId"] != match_.id.json() || isReading())
        return;
    const auto finished = message.dataAs<protocol::caro::Finished>();
    // The link may bring the news of a game again, late.
    if (finished.version <= lastNews_)
        return;
    // A repeated message carries a version no higher than this one and is dropped, so it cannot
    // start a second reading.
    lastNews_ = finished.version;
    // The guest sees himself at the bottom. The host does too, and a viewer sees the host there.
    const std::string& bottom = role_ == Role::Guest ? match_.guest->username : match_.host->username;
    // An answer, unlike a push, comes to the player who reported the five. Only the loser reports
    // it, so the bottom player has lost then.
    bottomWonLast_ = message.isPush() && finished.winner.username == bottom;
    const bool showsFive = !message.isPush() || finished.reason == GAME_DATA.NORMAL;
    // Any other ending shows its result at once and gets just the reading time. A five gets the
    // moment of its winning line on top.
    readingUntil_ = engine::now() + readingTime + (showsFive ? GOMOKU_SHOW_CHECKMATE_IMG_DURATION : 0ms);
}

/// A table built afresh, after the link came back, has no result on it: the user may not have read it.
void CaroSitting::checkResult()
{
    // Cleared first, so that the next frame does not check the same result again.
    readingUntil_.reset();
    const auto* view = shownView();
    if (!view || !view->showsFinishGame()) {
        ++resultsLost_;
        return;
    }
    // noteNews sets bottomWonLast_ together with the reading time, so it holds a value whenever
    // this runs.
    EXPECT_TRUE(rig_.shows(*bottomWonLast_ ? MUI.WIN_LABEL : MUI.LOSE_LABEL))
        << "The result says the other player won, at " << engine::now().count() << " ms";
}

void CaroSitting::letOthersAct()
{
    for (const bool isHost : {true, false}) {
        HousePlayer& player = housePlayer(rig_, isHost);
        // Where the user hosts, the first house player is not at this table and is skipped, and no
        // chance is drawn for him.
        if (player.match() == &match_ && dice_.oneIn(glancesPerAction))
            letAct(player);
    }
}

// Makes the one request that the state of the match calls for from this player: a stone or the
// report of a five on his turn, or the step towards the next game between games. In any other
// state he does nothing.
void CaroSitting::letAct(HousePlayer& player)
{
    const bool isHost = match_.roleOf(player.account()) == Role::Host;
    const auto ask = [&](protocol::Type type, base::Json data) {
        player.ask(type, data.set("matchId", match_.id.json()));
    };
    if (match_.isPlaying()) {
        if (isHost != match_.isHostTurn)
            return;
        // Only the loser reports a five.
        if (match_.hasFive)
            return ask(TYPE.FINISH_MATCH,
                       base::Json::object({{"version", match_.version}, {"reason", GAME_DATA.NORMAL}}));
        std::vector<Cell> all;
        for (int col = 1; col <= rules::caro::colCount; ++col)
            for (int row = 1; row <= rules::caro::rowCount; ++row)
                all.push_back({col, row});
        // The wire counts from 0 and takes the row as x: column 3, row 5 goes out as x = 4, y = 2.
        // The version is the one that the table will have once it takes the stone.
        if (const auto cell = chooseStone(match_.game, isHost ? Mark::X : Mark::O, all, dice_))
            ask(TYPE.MAKE_A_MOVE,
                base::toJson(protocol::caro::MoveRecord{.player = static_cast<int>(isHost ? Role::Host : Role::Guest),
                                                        .version = match_.version + 1,
                                                        .x = cell->row - 1,
                                                        .y = cell->col - 1}));
    } else if (!isReading()) {
        // The guest must be ready before the host can start, so the two requests follow each other
        // over separate turns. Both wait until the user has had time to read the result.
        if (!isHost && match_.status == GAME_STATUS.WAITING)
            ask(TYPE.GUEST_READY, base::Json::object({}));
        else if (isHost && match_.status == GAME_STATUS.READY)
            ask(TYPE.HOST_START, base::Json::object({}));
    }
}

void CaroSitting::letUserAct()
{
    // This comes before all the early returns, since a tap's stone must be looked for even on
    // glances when the user does nothing.
    checkOwnMove();
    const auto* view = shownView();
    if (!view || isReading() || !dice_.oneIn(glancesPerAction))
        return;
    // The result's popup closes first, and then a tap on the veil asks for the next game.
    if (view->showsFinishGame()) {
        const bool hasPopup = rig_.showsPicture(closeResult);
        return rig_.tap(hasPopup ? rig_.boxOfPicture(closeResult).center()
                                 : engine::runtime().stage().screen().center());
    }
    // A viewer only dismisses results. He has no button to press and no stone to play.
    if (!isUserSeated())
        return;
    const char* action = role_ == Role::Host ? "btn_start.png" : "btn_ready.png";
    if (rig_.showsPicture(action))
        return rig_.tap(rig_.boxOfPicture(action).center());
    takeTurn();
}

void CaroSitting::takeTurn()
{
    const auto* board = shownBoard();
    // While an earlier tap is still unsettled no second one is made, so ownMove_ always describes
    // a single stone.
    if (!board || !board->isOwnTurn() || ownMove_)
        return;
    const auto screen = engine::runtime().stage().screen();
    std::vector<Cell> visible;
    for (int col = 1; col <= rules::caro::colCount; ++col) {
        for (int row = 1; row <= rules::caro::rowCount; ++row) {
            // Only cells well inside the screen and clear of the bars count, because a tap
            // elsewhere would not reach the board.
            const auto at = board->centreOnStage({col, row});
            if (at.x > screen.x + 10 && at.x < screen.right() - 10 && at.y > screen.y + topOfPlay &&
                at.y < screen.bottom() - bottomMargin)
                visible.push_back({col, row});
        }
    }
    const auto cell = chooseStone(board->game(), role_ == Role::Host ? Mark::X : Mark::O, visible, dice_);
    if (!cell)
        return;
    // The version can be foretold only while client and table agree. With the table at version 7
    // the stone must then carry 8. If the client lags behind, no version is expected and the check
    // is left out.
    const bool isInStep = match_.isPlaying() && match_.isHostTurn == (role_ == Role::Host) && !differenceOfBoards();
    // The count of sent moves is taken before the tap, so that a stone sent at once still lies
    // behind it.
    ownMove_ = OwnMove{.cell = *cell,
                       .sentBefore = rig_.sent(TYPE.MAKE_A_MOVE).size(),
                       .tappedAt = engine::now(),
                       .version = isInStep ? std::optional(match_.version + 1) : std::nullopt};
    rig_.tap(board->centreOnStage(*cell));
}

/// The first sending of the user's stone carries the version that the table will have with it.
void CaroSitting::checkOwnMove()
{
    if (!ownMove_)
        return;
    const auto sent = rig_.sent(TYPE.MAKE_A_MOVE);
    const auto isOwn = [&](const protocol::Envelope& move) {
        return move.data["x"].asInteger() == ownMove_->cell.row - 1 &&
               move.data["y"].asInteger() == ownMove_->cell.col - 1;
    };
    // The search starts behind the moves sent before the tap, so a stone on the same cell in an
    // earlier game is not mistaken for this one.
    const auto first =
        std::find_if(sent.begin() + static_cast<std::ptrdiff_t>(ownMove_->sentBefore), sent.end(), isOwn);
    // A tap made at 5000 ms is given up only after 6000 ms, and until then it keeps the user from
    // tapping again.
    if (first == sent.end()) {
        // The tap came too late, or while the board was busy with the other's stone.
        if (engine::now() - ownMove_->tappedAt > tapPatience)
            ownMove_.reset();
        return;
    }
    const auto version = first->data["version"].asInteger();
    // The message reads the expected version only when the check fails, and that needs one to be
    // set.
    EXPECT_TRUE(!ownMove_->version || version == ownMove_->version)
        << "The user's stone went out with version " << version.value_or(-1) << ", not " << *ownMove_->version;
    ownMove_.reset();
}

// Returns the first difference found, or nothing when client and server agree. The order matters:
// differenceOfBoards uses the board without testing for it, so the scene and the table are checked
// first.
std::optional<std::string> CaroSitting::disagreement() const
{
    if (rig_.scene() != sceneOf(role_))
        return "the user has left the table for " + rig_.scene();
    const auto* view = shownView();
    if (!view || !shownBoard())
        return "no table shows";
    // A result may cover the table between games, and boards and bars are not compared then. Once
    // the server plays the next game, the result must be gone.
    if (view->showsFinishGame())
        return match_.isPlaying() ? std::optional<std::string>("the result of an earlier game still covers the table")
                                  : std::nullopt;
    if (auto difference = differenceOfBoards())
        return difference;
    return differenceOfBars();
}

std::optional<std::string> CaroSitting::differenceOfBoards() const
{
    const auto* board = shownBoard();
    Stones shown;
    std::vector<const views::caro::Stone*> pictures;
    // What is drawn and what the board's own game holds are checked separately, as a picture can
    // be missing or left over while the game is right.
    drive::collect(*board, pictures);
    for (const auto* picture : pictures) {
        if (const auto mark = views::caro::markOfName(picture->name()))
            shown[{picture->cell().col, picture->cell().row}] = *mark;
    }
    const Stones served = stonesOf(match_);
    // A tap on a result clears the board; the table keeps the stones until the next game starts.
    if (!match_.isPlaying() && shown.empty() && board->game().stoneCount() == 0)
        return std::nullopt;
    if (shown != served)
        return fmt::format("the board shows\n{}\nnot\n{}", describe(shown), describe(served));
    // The pictures already match here, so a different count means that the board's game has gone
    // its own way.
    if (board->game().stoneCount() != static_cast<int>(served.size()))
        return fmt::format("the board holds {} stones, not {}", board->game().stoneCount(), served.size());

    // A finished game's stones stay on the table until the next game starts.
    if (isUserSeated() && match_.isPlaying()) {
        const auto sent = rig_.sent(TYPE.MAKE_A_MOVE);
        const auto isSent = [&](Cell cell) {
            return std::any_of(sent.begin() + static_cast<std::ptrdiff_t>(sentBeforeGame_), sent.end(),
                               [&](const protocol::Envelope& move) {
                                   return rules::caro::cellOfWire(move.data["x"].asInteger().value_or(-1),
                                                                  move.data["y"].asInteger().value_or(-1)) == cell;
                               });
        };
        // Each stone that the table credits to the user must be among the moves he sent in this
        // game. This finds a stone that was put on the table in his name.
        for (const Cell cell : role_ == Role::Host ? match_.hostStones : match_.guestStones) {
            if (!isSent(cell))
                return fmt::format("the table took a stone at {},{} that the user did not play", cell.col, cell.row);
        }
        const bool isUserToMove = match_.isHostTurn == (role_ == Role::Host);
        // After a five no further stone is due, only the loser's report, so the turn is not
        // compared.
        if (!match_.hasFive && board->isOwnTurn() != isUserToMove)
            return std::string(isUserToMove ? "the user does not see that it is his turn"
                                            : "the user sees a turn that is not his");
    }
    return std::nullopt;
}

/// Each player's bar shows his balance and his wins at this table.
std::optional<std::string> CaroSitting::differenceOfBars() const
{
    std::vector<const views::caro::PlayerBar*> bars;
    drive::collect(engine::runtime().stage(), bars);
    // An empty seat has no player and needs no bar.
    for (const auto& [player, wins] : {std::pair{match_.host, match_.hostWins}, {match_.guest, match_.guestWins}}) {
        if (!player)
            continue;
        const auto bar = std::ranges::find(bars, player->username, &views::caro::PlayerBar::username);
        if (bar == bars.end())
            return player->username + " has no bar";
        std::vector<const views::Label*> labels;
        drive::collect(**bar, labels);
        // The whole text of a label must match, so a balance cannot pass as part of a longer
        // number.
        const auto shows = [&](const std::string& text) {
            return std::ranges::count(labels, text, &views::Label::getText) > 0;
        };
        const std::string money = Util::format_num(player->money);
        if (!shows(money) || !shows(Util::format_num(wins)))
            return fmt::format("{}'s bar does not show {} Ruby and {} wins", player->username, money, wins);
    }
    return std::nullopt;
}

}  // namespace soak
