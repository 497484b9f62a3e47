/*
 * Brings the user to a table in a chosen seat and plays from there. The user acts through the
 * screen, while house players act directly on the local server. visit() sets the table that the
 * later steps and checks work on, so it has to come before them.
 */
#include "RoomJourney.h"

#include "drive/Sight.h"
#include "scenes/Services.h"
#include "views/chinese_chess/Objects.h"

#include <algorithm>

namespace {

using namespace rules::chess;

engine::Point placeOf(HostSquare square)
{
    // Only the guest's room turns the board; host and viewers see it from the host's side. The
    // scene is read at each call because the user may change seats.
    const bool isGuest = drive::Driver::scene() == SCR_CHINESE_CHESS_GUEST;
    return views::chess::centerOf(Viewpoint::player(isGuest ? rules::Seat::Guest : rules::Seat::Host).toBoard(square));
}

}  // namespace

RoomJourney::RoomJourney()
{
    signIn(me);
}

RoomJourney::HousePlayer& RoomJourney::player(const std::string& name) const
{
    return local_server::chess::house(server()).player(name);
}

void RoomJourney::visit(Table& table, std::string_view room)
{
    table_ = &table;
    scenes::services().tableJoin.request({.tableId = table.id, .roomType = GAME_DATA.ROOMFREE});
    waitScene(room);
    settle();
}

void RoomJourney::host(const Terms& terms)
{
    visit(local_server::chess::tables(server()).open(account(me), terms), SCR_CHINESE_CHESS_HOST);
}

void RoomJourney::playAsHost(const Terms& terms)
{
    host(terms);
    rival().sitAt(table());
    rival().ready();
    tapText("Start (");
    settle();
    // Drops the messages sent on the way here, so that counts start with the game.
    link().clearLog();
}

void RoomJourney::sitAsGuest(const Terms& terms)
{
    // The user enters as a viewer and gets the guest's seat only by joining from there.
    visit(*rival().host(terms), SCR_CHINESE_CHESS_VIEWER);
    tapText(MUI.JOIN_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_GUEST);
    settle();
}

void RoomJourney::playAsGuest(const Terms& terms)
{
    sitAsGuest(terms);
    tapText("Ready (");
    settle();
    rival().start();
    settle();
    link().clearLog();
}

void RoomJourney::watch(const Terms& terms)
{
    auto& table = *rival().host(terms);
    player("Other").sitAt(table);
    visit(table, SCR_CHINESE_CHESS_VIEWER);
    link().clearLog();
}

void RoomJourney::move(HostMove move)
{
    // Nothing checks that the move was accepted, which lets tests try moves that the room must
    // ignore.
    tap(placeOf(move.from));
    tap(placeOf(move.to));
    settle();
}

void RoomJourney::rivalMoves(HostMove move)
{
    EXPECT_TRUE(rival().play(move).succeeded());
    settle();
}

void RoomJourney::chooseFromMenu(const std::string& row)
{
    settle();
    press(engine::Key::Menu);
    tapText(row);
    settle();
}

void RoomJourney::getMatedAsGuest()
{
    // Rival takes the soldier on 4,5 with one cannon and brings the other behind it to 6,5. The
    // front cannon is the piece that the rear one jumps, and a piece put between it and the
    // general on 1,5 would give the front one its own jump. The user's moves only push edge
    // soldiers.
    rivalMoves({{8, 2}, {8, 5}});
    move({{4, 1}, {5, 1}});
    rivalMoves({{8, 5}, {4, 5}});
    move({{5, 1}, {6, 1}});
    rivalMoves({{8, 8}, {6, 8}});
    move({{4, 9}, {5, 9}});
    rivalMoves({{6, 8}, {6, 5}});
}

void RoomJourney::resign()
{
    tapPicture("btn_resign.png");
    tapText(MUI.OK_BUTTON_LABEL);
    settle();
}

void RoomJourney::tapFinishLayer()
{
    tapText(MUI.CLOSE_BUTTON_LABEL);
    tap(views::chess::centerOf({1, 5}));
    settle();
}

testing::AssertionResult RoomJourney::boardAgrees() const
{
    using namespace views::chess;
    const drive::Sight sight;
    for (const Pawn& pawn : table().position.setup().pawns) {
        // A face-down piece is looked for by its player's artwork alone, so its kind does not
        // count.
        const auto name = pictureName(artworkOf(pawn.player), pawn.hidden ? std::nullopt : std::optional(pawn.kind));
        const auto isThere = [&](const drive::Sighting* piece) { return piece->box.contains(placeOf(pawn.square)); };
        if (std::ranges::none_of(sight.findPicture(name), isThere))
            return testing::AssertionFailure() << "no " << name << " on " << pawn.square.row << "," << pawn.square.col;
    }
    return testing::AssertionSuccess();
}

std::size_t RoomJourney::refreshes() const
{
    return static_cast<std::size_t>(
        std::ranges::count(sent(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE), TAG::FORCE, &protocol::Envelope::tag));
}

void RoomJourney::answer(protocol::Type type, base::Json data, std::optional<int> tag)
{
    deliver({.group = GROUP.CHINESE_CHESS,
             .type = type,
             .code = CODE.SUCCESSFUL_REQUEST,
             .tag = tag,
             .data = std::move(data)});
}

void RoomJourney::refuse(protocol::Type type, protocol::Error error)
{
    deliver(
        {.group = GROUP.CHINESE_CHESS, .type = type, .code = CODE.FAILED_REQUEST, .error = protocol::Failure{error}});
}
