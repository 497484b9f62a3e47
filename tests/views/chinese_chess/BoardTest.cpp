/*
 * Plays Chinese chess by touch on up to three boards, those of host, guest and viewer, and checks
 * that they agree and send the right messages. A tap makes the board in turn report an OwnMove;
 * the fixture turns it into JSON and relays it to the other boards as a server's broadcast, so a
 * game runs without a server. Squares are given as the board concerned sees them: the guest's go
 * through turned(), so {1, 5} for the host is {10, 5} for the guest. Replayed and forged moves are
 * made with a rules Game instead of taps.
 */
#include "views/chinese_chess/Board.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Image.h"
#include "support/Events.h"
#include "support/ViewTest.h"
#include "views/chinese_chess/Objects.h"

#include <algorithm>

namespace views::chess {
namespace {

using namespace rules::chess;
using base::Json;
using Constants::MUI;
using protocol::GAME_DATA, protocol::GAME_STATUS, protocol::Role, protocol::TYPE;
using Names = std::vector<std::string>;

/// The names of the pictures that a group shows on a square, from back to front.
Names picturesOn(const engine::Group& group, Square square)
{
    Names names;
    for (const auto& child : group.children()) {
        if (const auto* layer = dynamic_cast<const engine::Group*>(child.get()))
            std::ranges::copy(picturesOn(*layer, square), std::back_inserter(names));
        else if (child->isVisible() && child->position() == centerOf(square)) {
            const auto& path = dynamic_cast<const engine::Image&>(*child).path();
            names.push_back(path.substr(path.rfind('/') + 1));
        }
    }
    return names;
}

protocol::ServerMessage broadcastOf(const Json& move)
{
    return {.type = TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, .data = move};
}

struct Place : BoardPlace<Board, BoardEvent> {
    Names on(Square square) const { return picturesOn(*board, square); }
};

/// The boards of a table lie on top of each other. Each hears every tap, and the one whose turn it is acts on it.
class ChessBoard : public ViewTest {
protected:
    ChessBoard()
    {
        signIn();
        global().cookies.chineseChess.tableId = protocol::Id("t1");
        room = view().addGroup(view().toLocal({Constants::ORIGIN_X, Constants::ORIGIN_Y}));
    }

    // Replaces the place's board but keeps its events, so they add up over several builds. The
    // listener is tied to the room and lives on after a single board is gone.
    void build(Place& place, Role role, const rules::chess::Setup& setup = startingSetup(Variant::Normal))
    {
        place.board.remove();
        place.board = room->add<Board>(*global().network,
                                       Board::Options{role != Role::Guest, role, setup.variant == Variant::Mystery,
                                                      protocol::chess::toWire(setup.pawns),
                                                      protocol::chess::toWire(setup.deletedPawns)});
        place.board->chineseChessBoardEvent.listen(room->lifetime(), [this, &place](const BoardEvent& event) {
            place.events.push_back(event);
            // Closes the loop between the boards: only a player's own move is passed on, while the
            // other events are just recorded.
            if (const auto* move = std::get_if<OwnMove>(&event))
                relay(place, base::toJson(move->record));
        });
    }

    void startTable(const rules::chess::Setup& setup)
    {
        build(host, Role::Host, setup);
        build(guest, Role::Guest, setup);
        build(viewer, Role::Viewer, setup);
        // Only the players' boards are started; the viewer's has no turn to wait for and follows
        // the broadcasts.
        host.board->start();
        guest.board->start();
    }

    // Skips the mover, who has already made the move, and places without a board, so a test may
    // build just the boards it needs.
    void relay(const Place& mover, const Json& move)
    {
        for (Place* other : {&host, &guest, &viewer})
            if (other != &mover && other->board)
                other->board->updateOpponentChess(broadcastOf(move));
    }

    void play(Square from, Square to)
    {
        tap(centerOf(from));
        tap(centerOf(to));
        // Gives the slide time to end, so that the next tap meets pieces at rest.
        wait(400ms);
    }

    base::Handle<engine::Group> room;
    Place host;
    Place guest;
    Place viewer;
};

Game hostsGame(Variant variant)
{
    // The last argument returns its lower bound each time, so the pieces turned up are the same in
    // each run.
    return {Viewpoint::player(rules::Seat::Host), startingSetup(variant), [](int low, int) { return low; }};
}

Json wireOf(const Played& played)
{
    return base::toJson(protocol::chess::toWire(played.record));
}

TEST_F(ChessBoard, OnlyTheMatedPlayersBoardReportsTheMate)
{
    startTable(startingSetup(Variant::Normal));
    // Leads to a mate by two cannons on the general's file. The one at {6, 5} strikes over the one
    // at {4, 5}; a piece put in between would only serve the front cannon as its screen, and the
    // general's own advisors block his way to the sides.
    play({8, 2}, {8, 5});
    play(turned({4, 1}), turned({5, 1}));
    play({8, 5}, {4, 5});
    play(turned({5, 1}), turned({6, 1}));
    play({8, 8}, {6, 8});
    play(turned({4, 9}), turned({5, 9}));
    EXPECT_TRUE(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).empty());
    play({6, 8}, {6, 5});
    wait(1s);

    EXPECT_EQ(guest.all<Checkmate>().size(), 1U);
    EXPECT_TRUE(host.all<Checkmate>().empty() && viewer.all<Checkmate>().empty());
    // The boards share one connection, so a single message means that the other two kept silent.
    // The same holds for the sounds below, which go to one phone.
    ASSERT_EQ(sent(TYPE.FINISHES_CHINESE_CHESS_TABLE).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.FINISHES_CHINESE_CHESS_TABLE).data, Json::object({{"tableId", "t1"},
                                                                              {"loser", "lananh"},
                                                                              {"state", GAME_STATUS.FINISHED},
                                                                              {"reason", GAME_DATA.CHECKMATED}}));

    const Names markedGeneral{"bluegeneral.png", "checkmate.png"};
    EXPECT_EQ(host.on({1, 5}), markedGeneral);
    EXPECT_EQ(viewer.on({1, 5}), markedGeneral);
    EXPECT_EQ(guest.on({10, 5}), markedGeneral);
    for (const char* sound : {"check.mp3", "be_checked.mp3", "lose_chess.mp3"})
        EXPECT_EQ(phone().sound.timesPlayed(sound), 1) << sound;
}

TEST_F(ChessBoard, OnlyTheCapturerSeesWhatAFaceDownPieceWas)
{
    startTable(startingSetup(Variant::Mystery));
    // The cannon jumps over the piece at {3, 2} and takes the one at {1, 2}. Both were face down,
    // so the record holds what was opened as well as what was captured.
    play({8, 2}, {1, 2});

    const auto record = host.all<OwnMove>().at(0).record;
    ASSERT_TRUE(record.openChess && record.deletedChess);
    EXPECT_EQ(record.tableId, protocol::Id("t1"));
    EXPECT_TRUE(host.all<EatingChess>().at(0).name.value().ends_with("/003/" + record.deletedChess->name + ".png"));
    for (const Place* other : {&guest, &viewer}) {
        EXPECT_TRUE(other->all<EatingChess>().at(0).hidden);
        EXPECT_FALSE(other->all<EatingChess>().at(0).name);
    }

    // Run twice, after the live move and again after a rebuild. The host's first EatingChess is
    // still there the second time, because build() does not clear events.
    const auto expectBoardsToAgree = [&] {
        const std::string revealed = record.openChess->name + ".png";
        EXPECT_EQ(host.on({1, 2}).at(0), revealed);
        EXPECT_EQ(viewer.on({1, 2}).at(0), revealed);
        EXPECT_EQ(guest.on({10, 8}).at(0), revealed);
        EXPECT_EQ(picturePath(host.board->getEatingChess().blueList.at(0)), host.all<EatingChess>().at(0).name);
        EXPECT_TRUE(picturePath(guest.board->getEatingChess().redList.at(0)).ends_with("/bluehidden.png"));
        EXPECT_TRUE(picturePath(viewer.board->getEatingChess().blueList.at(0)).ends_with("/bluehidden.png"));
    };
    expectBoardsToAgree();

    // Applies the record to a fresh game and builds the boards from its setup, as when a table is
    // loaded in mid-game. The guest's and the viewer's boards must still show the captured piece
    // face down.
    Game table(Viewpoint::viewer(), startingSetup(Variant::Mystery), [](int low, int) { return low; });
    table.apply(protocol::chess::toRules(record).value());
    startTable(table.setup());
    expectBoardsToAgree();
}

TEST_F(ChessBoard, AnImpossibleMoveIsReportedByAPlayerAndRefreshesEveryBoard)
{
    // Each row spoils one key of an honest move. A malformed move or an impossible opened piece
    // gives WRONG_STEP, a piece that does not match gives COULD_NOT_THE_CHESS.
    const struct {
        const char* key;
        Json value;
        int reason;
    } forgeries[]{
        {"move", 3, GAME_DATA.WRONG_STEP},
        {"move", "far", GAME_DATA.WRONG_STEP},
        {"openChess", Json::object({{"name", "redgeneral"}, {"index", 1}, {"code", 1}}), GAME_DATA.WRONG_STEP},
        {"index", 6, GAME_DATA.COULD_NOT_THE_CHESS},
        {"code", 9, GAME_DATA.COULD_NOT_THE_CHESS},
    };
    const Json honest = wireOf(hostsGame(Variant::Mystery).play({{7, 1}, {6, 1}}));

    for (const auto& [key, value, reason] : forgeries) {
        // Works on a copy, as the honest move is needed again later. The extra note must come back
        // in the report, which shows that the broadcast is passed on as it came.
        const Json forged = Json(honest).set(key, value).set("note", "kept");
        SCOPED_TRACE(forged.dump());
        startTable(startingSetup(Variant::Mystery));
        link().clearLog();

        // The viewer goes first, while the log holds no report yet: his board asks for the table's
        // details and accuses nobody.
        viewer.board->updateOpponentChess(broadcastOf(forged));
        const auto refresh = lastSent(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE);
        EXPECT_EQ(refresh.tag, Constants::TAG::FORCE);
        EXPECT_EQ(refresh.data, Json::object({{"tableId", "t1"}, {"includePawns", true}}));
        EXPECT_TRUE(sent(TYPE.REPORT_HACKED_MOVE).empty());

        guest.board->updateOpponentChess(broadcastOf(forged));
        Json report = lastSent(TYPE.REPORT_HACKED_MOVE).data;
        // Row 10, column 1 as the guest sees it, counted from zero. This has to be checked before
        // set() blanks the board for the comparison below.
        EXPECT_EQ(report["clientBoard"].items().at(9).items().at(0),
                  Json::object({{"code", 4}, {"player", 2}, {"index", 1}, {"hidden", true}}));
        EXPECT_EQ(report.set("clientBoard", {}), Json(forged).set("reason", reason));

        // An honest move follows. Two refreshes in all, one for each board that got the forgery,
        // show that it causes no third.
        relay(host, honest);
        wait(400ms);
        EXPECT_EQ(sent(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE).size(), 2U);
        EXPECT_EQ(guest.on(turned({6, 1})), Names{}) << "a player's board waits to be replaced";
        EXPECT_NE(viewer.on({6, 1}), Names{}) << "a viewer's goes on";
    }
}

TEST_F(ChessBoard, AViewerPlaysABurstOfMovesInOrder)
{
    build(viewer, Role::Viewer, startingSetup(Variant::Mystery));
    Game mover = hostsGame(Variant::Mystery);
    // Moves 0 to 2 arrive with no frame in between, and each further group of three only 40ms
    // after the last, so the board has to queue them and play them in order.
    for (int i = 0; i < 12; ++i) {
        const Move move = mover.ownMoves().front();
        relay(host, wireOf(mover.play(move)));
        if (i % 3 == 2)
            wait(40ms);  // The first come before any frame, the others during a slide.
    }
    wait(3s);

    // A board built straight from the final position serves as the reference. The viewer's also
    // carries move marks, so names that are not pieces are dropped before comparing.
    build(host, Role::Host, mover.setup());
    for (const Square square : allSquares) {
        Names pieces = viewer.on(square);
        std::erase_if(pieces, [](auto& name) { return !name.starts_with("red") && !name.starts_with("blue"); });
        EXPECT_EQ(pieces, host.on(square)) << square.row << ',' << square.col;
    }
}

TEST_F(ChessBoard, TapsSelectHintAndMove)
{
    build(host, Role::Host);
    play({10, 2}, {8, 3});
    EXPECT_EQ(host.on({10, 2}), Names{"redhorse.png"}) << "before the start";

    host.board->start();
    tap(centerOf({10, 1}));
    // Squares are chosen by the nearest centre: 17 to the right of the chariot already selects the
    // horse beside it, while 16 off both ways, as in the move below, still means {8, 3}. The next
    // two taps, on a square out of reach and below the last row, leave the horse selected.
    tap(centerOf({10, 1}) + engine::Point{17, 0});
    tap(centerOf({1, 1}));
    tap(centerOf({10, 1}) + engine::Point{0, 30});
    EXPECT_EQ(host.on({10, 2}), (Names{"redhorse.png", "selected.png"}));
    EXPECT_EQ(host.on({8, 3}), Names{"dot.png"});
    EXPECT_EQ(host.on({9, 1}), Names{}) << "the chariot's hint has gone";

    // Starting a board that is already running must not drop the selection, or the next tap would
    // not move the horse.
    host.board->start();
    tap(centerOf({8, 3}) + engine::Point{16, -16});
    wait(200ms);
    EXPECT_EQ(host.on({10, 2}), Names{"old_step_2.png"});
    EXPECT_EQ(host.on({8, 3}), (Names{"redhorse.png", "old_step_1.png"}));
    EXPECT_EQ(phone().sound.timesPlayed("place_chess.mp3"), 1);

    play({10, 8}, {8, 7});
    EXPECT_EQ(host.all<OwnMove>().size(), 1U) << "out of turn";
}

TEST_F(ChessBoard, APinnedPieceHintsAndMovesOnlyAlongThePin)
{
    using rules::Seat;
    // The host's chariot stands between his general and the enemy chariot on column 5. Going to
    // {9, 1} would be an ordinary chariot move but would expose the general; {6, 5} stays on the
    // line and keeps him covered.
    const rules::chess::Setup pinned{.pawns = {{.square = {10, 5}, .kind = Kind::General, .player = Seat::Host},
                                               {.square = {9, 5}, .kind = Kind::Chariot, .player = Seat::Host},
                                               {.square = {5, 5}, .kind = Kind::Chariot, .player = Seat::Guest},
                                               {.square = {1, 4}, .kind = Kind::General, .player = Seat::Guest}}};
    build(host, Role::Host, pinned);
    host.board->start();

    tap(centerOf({9, 5}));
    wait(100ms);
    EXPECT_EQ(host.on({9, 1}), Names{}) << "no hint off the pin";
    EXPECT_EQ(host.on({6, 5}), Names{"dot.png"});
    tap(centerOf({9, 1}));
    wait(400ms);
    EXPECT_TRUE(host.all<OwnMove>().empty());
    EXPECT_EQ(host.on({9, 5}), (Names{"redchariot.png", "selected.png"}));

    tap(centerOf({6, 5}));
    wait(400ms);
    EXPECT_EQ(host.all<OwnMove>().size(), 1U);
}

TEST_F(ChessBoard, AChariotThatHasCheckedFourTimesInARowHintsOnlyAtQuietSquaresAndSaysWhy)
{
    using rules::Seat;
    startTable({.pawns = {{.square = {10, 6}, .kind = Kind::General, .player = Seat::Host},
                          {.square = {5, 1}, .kind = Kind::Chariot, .player = Seat::Host},
                          {.square = {1, 4}, .kind = Kind::General, .player = Seat::Guest}}});
    // The general steps aside each time, and the chariot follows it.
    for (int check = 0; check < 4; ++check) {
        // The columns alternate between 4 and 5. The chariot goes {5, 1} to {5, 4}, then to {5,
        // 5}, {5, 4} and {5, 5}, while the general steps 4 to 5 and back. At the end he is on
        // column 4, so {5, 4} would be the fifth check.
        const int column = 4 + check % 2;
        play({5, check == 0 ? 1 : 9 - column}, {5, column});
        play(turned({1, column}), turned({1, 9 - column}));
    }
    ASSERT_EQ(host.all<Check>().size(), 4U);

    tap(centerOf({5, 5}));
    wait(100ms);
    EXPECT_EQ(host.on({5, 4}), Names{}) << "its fifth check";
    EXPECT_EQ(host.on({5, 6}), Names{"dot.png"});
    EXPECT_EQ(host.on({6, 5}), Names{"dot.png"});

    tap(centerOf({5, 4}));
    wait(400ms);
    EXPECT_EQ(host.all<OwnMove>().size(), 4U);
    // The message is for a move refused by the limit alone. The tap on {6, 6}, which no chariot on
    // {5, 5} could reach, must not add another.
    EXPECT_EQ(barMessages(), std::vector<std::string>{MUI.CHECK_LIMIT_REACHED_LABEL});

    tap(centerOf({6, 6}));
    wait(400ms);
    EXPECT_EQ(barMessages().size(), 1U) << "a square it cannot reach at all";
    // Neither refused tap has cleared the selection, so one tap is enough to move.
    tap(centerOf({5, 6}));
    wait(400ms);
    EXPECT_EQ(host.all<OwnMove>().size(), 5U);
}

TEST_F(ChessBoard, TakesNoTapsWhileTheRoomIsSlidAside)
{
    startTable(startingSetup(Variant::Normal));
    tap(centerOf({7, 1}));
    const engine::Point aside{Constants::RowWidth, 0};
    room->moveBy(aside);
    // With a pawn selected, its target is tapped both where it was and where it has moved to with
    // the room. Neither may make a move.
    tap(centerOf({6, 1}));
    tap(centerOf({6, 1}) + aside);
    wait(200ms);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(ChessBoard, MayBeClosedFromItsOwnEvent)
{
    startTable(startingSetup(Variant::Mystery));
    // Closes the board from within its own event. This capture would go on to report an
    // EatingChess after the first event, but just one event may arrive, and the second play finds
    // nothing left to move.
    host.board->chineseChessBoardEvent.listen(room->lifetime(), [this](const BoardEvent&) { host.board->close(); });
    play({8, 2}, {1, 2});
    play({7, 1}, {6, 1});
    EXPECT_EQ(host.events.size(), 1U);
    EXPECT_TRUE(host.board->children().empty());
}

}  // namespace
}  // namespace views::chess
