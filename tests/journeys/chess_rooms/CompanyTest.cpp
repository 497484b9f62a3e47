/*
 * Follows the people around a table: hosts, guests and viewers who are invited, kicked, replaced,
 * muted or left behind. The other players act through the local server, and the tests watch which
 * alert the user gets and which scene comes after it. Several cases turn on order, such as an
 * announcement that arrives before or after the news that a host has left. Others change the
 * server's table directly and then send an answer, so that the room finds out late that the user
 * has lost their place.
 */
#include "RoomJourney.h"
#include "local_server/Terms.h"
#include "protocol/chess/Room.h"
#include "scenes/Services.h"
#include "views/TableTexts.h"

namespace {

using namespace protocol::chess;
using RoomCompany = RoomJourney;

TEST_F(RoomCompany, AHostInvitesAPlayerWhoComesAndGoes)
{
    // Lets Rival accept by himself; the test only taps his name in the list.
    rival().habits.acceptsInvitations = true;
    host();
    tapText(MUI.INVITE_BUTTON_LABEL);
    waitText("Rival");
    settle();
    tapText("Rival");
    expectText("Rival has joined");
    // Back closes what the invitation opened, and the host stays in the room.
    press(engine::Key::Back);
    expectText(MUI.WAIT_BUTTON_LABEL);

    rival().leave();
    expectText("Rival has left");
    expectText(MUI.INVITE_BUTTON_LABEL);
}

TEST_F(RoomCompany, OnlyAVipKicksTheGuest)
{
    host();
    rival().sitAt(table());
    settle();
    chooseFromMenu(MUI.PREF_KICK_GUEST);
    EXPECT_FALSE(shows(MUI.KICK_LABEL));
    // A user who is not a VIP gets something else to close instead of the question.
    tapPicture("btn_close.png");

    global().user.type = GAME_DATA.VIP1;
    chooseFromMenu(MUI.PREF_KICK_GUEST);
    expectText(MUI.KICK_LABEL + "Rival");
    tapText(MUI.OK_BUTTON_LABEL);
    expectText(MUI.INVITE_BUTTON_LABEL);
    // Asks the server's side too, as the button alone would show only what the room believes.
    EXPECT_EQ(rival().table(), nullptr);
}

TEST_F(RoomCompany, AKickedGuestAndAKickedViewerGoToTheLobby)
{
    sitAsGuest();
    rival().kickGuest();
    expectText("lananh " + MUI.IS_KICKED_LABEL);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_LOBBY);

    visit(table(), SCR_CHINESE_CHESS_VIEWER);
    rival().kickViewer(me);
    // The viewer has nothing to dismiss first: the lobby comes at once and the message is shown
    // there. The kicked guest above leaves only after dismissing his alert.
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    expectText("Rival removed you");
}

TEST_F(RoomCompany, AGuestTakesOverFromAHostWhoLeavesUnlessRolesCannotChange)
{
    sitAsGuest();
    rival().leave();
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_HOST);
    expectText(MUI.INVITE_BUTTON_LABEL);

    // With the switch off, the same departure leads to the lobby instead of the host's scene.
    global().cookies.isActiveSwitchRole = false;
    sitAsGuest();
    rival().leave();
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(RoomCompany, AViewerSeesTheTableAnewWhenItsHostLeaves)
{
    watch();
    rival().leave();
    tapText(MUI.DISMISS_BUTTON_LABEL);
    expectText(MUI.JOIN_BUTTON_LABEL);
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_VIEWER);
    // The viewer keeps his place while the scene is built anew, so no exit may be sent.
    EXPECT_TRUE(sent(TYPE.EXITS_CHINESE_CHESS_TABLE).empty());
}

TEST_F(RoomCompany, AViewerOfATableThatClosesWhileAWordFromTheServiceWaitsIsStillShownTheWayOut)
{
    watch();
    server().state<local_server::Offer>().environment.isActiveSwitchRole = false;  // The table closes with its host.
    rival().leave();
    expectText("Rival " + MUI.LEFT_LABEL);
    // Comes while the alert about the host is still open, so it has to wait until that one is
    // dismissed.
    console("announce Play fair");
    tapText(MUI.DISMISS_BUTTON_LABEL);

    // The room that opens for the closed table has no board and no exit of its own.
    waitText("Play fair");
    // Gives the new room time to learn that its table is closed while the announcement still
    // covers it. The news must outlast that and appear after OK.
    wait(1s);
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_VIEWER);
    EXPECT_FALSE(showsPicture("btn_leave.png"));
    EXPECT_FALSE(showsPicture("board.png"));
    tapText(MUI.OK_BUTTON_LABEL);
    expectText(MUI.CHINESE_CHESS_TABLE_UNAVAILABLE_LABEL);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(RoomCompany, AHostWhoLeavesWhileAWordFromTheServiceIsOpenIsToldOfAfterIt)
{
    watch();
    console("announce Play fair");
    waitText("Play fair");
    // The other way round from the test above: the announcement is already open, and the alert
    // about the host must wait for it.
    rival().leave();
    settle();
    tapText(MUI.OK_BUTTON_LABEL);
    expectText("Rival " + MUI.LEFT_LABEL);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    expectText(MUI.JOIN_BUTTON_LABEL);
}

TEST_F(RoomCompany, AViewerIsToldOfAKickAndAHostOfHisTableBeingClosed)
{
    watch();
    rival().kickGuest();
    expectText("Other " + MUI.IS_KICKED_LABEL);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    expectText(MUI.JOIN_BUTTON_LABEL);
    press(engine::Key::Back);
    waitScene(SCR_CHINESE_CHESS_LOBBY);

    host();
    console("close " + std::to_string(table().number));
    expectText(MUI.WARNING_REMOVE_TABLE_LABEL);
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(RoomCompany, AUserWhoHasLostTheirPlaceLeaves)
{
    watch();
    auto details = table().details();
    details.viewers.reset();  // Counts as none.
    // The first of three ways to learn of a lost place: details that don't list the viewer. The
    // second is a resumed table whose viewers are gone, the third a guest's seat that someone else
    // holds.
    answer(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE, base::toJson(details), TAG::FORCE);
    waitScene(SCR_CHINESE_CHESS_LOBBY);

    watch();
    table().viewers.clear();
    answer(TYPE.RESUME_CHINESE_CHESS_TABLE);
    waitScene(SCR_CHINESE_CHESS_LOBBY);

    sitAsGuest();
    table().guest.user = &player("Other").account();
    answer(TYPE.RESUME_CHINESE_CHESS_TABLE);
    // Only the guest whose seat was taken is told why; the two viewers go straight to the lobby.
    expectText(MUI.TOKEN_IS_INVALID_LABEL);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(RoomCompany, AViewerFollowsAnInvitationToALockedTable)
{
    watch();
    const auto& other = *player("Friend").host({.bet = 500, .password = "1234"});
    player("Friend").invite(me);
    tapText(MUI.OK_BUTTON_LABEL);
    // The invitation is enough to get in, as no password is typed.
    waitScene(SCR_CHINESE_CHESS_GUEST);
    tapText("Ready (");
    settle();
    EXPECT_EQ(other.status, GAME_STATUS.READY);
    EXPECT_EQ(global().cookies.chineseChess.tableId, other.id);
}

TEST_F(RoomCompany, ARefusedJoinLeavesTheViewerWatching)
{
    watch();
    player("Other").ready();
    rival().start();
    auto& other = *player("Friend").host();
    player("Friend").invite(me);
    // Takes the seat between the invitation and the user's OK, so the join is refused although the
    // invitation was genuine.
    player("Quicker").sitAt(other);
    tapText(MUI.OK_BUTTON_LABEL);
    expectText(MUI.CANNOT_JOIN_TABLE);

    scenes::services().tableJoin.request({.tableId = protocol::Id("gone")});
    expectText(MUI.CHINESE_CHESS_TABLE_UNAVAILABLE_LABEL);
    // One sound for each refusal: the seat that was taken and the table that does not exist.
    EXPECT_EQ(phone().sound.timesPlayed("error.mp3"), 2);

    rivalMoves({{8, 2}, {8, 5}});
    EXPECT_TRUE(boardAgrees());
    press(engine::Key::Back);
    // After both refusals the room still belongs to the first table and leaves that one, not the
    // one it failed to join.
    EXPECT_EQ(lastSent(TYPE.EXITS_CHINESE_CHESS_TABLE).dataAs<TableRequest>().tableId, table().id);
}

TEST_F(RoomCompany, AViewerWhoGoesOnToAnotherTableLeavesThatOneForTheLobby)
{
    watch();
    // The scene to return to is itself a viewer's room here. Back must lead to the lobby all the
    // same, and not into the table left before.
    global().cookies.previousScence = SCR_CHINESE_CHESS_VIEWER;
    visit(*player("Friend").host(), SCR_CHINESE_CHESS_VIEWER);
    expectText("Friend");
    settle();
    press(engine::Key::Back);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    ASSERT_EQ(sent(TYPE.EXITS_CHINESE_CHESS_TABLE).size(), 1U);
    EXPECT_TRUE(table().viewers.empty());
}

TEST_F(RoomCompany, AViewerMayAskNotToBeDisturbed)
{
    watch();
    player("Friend").host();
    player("Friend").invite(me);
    tapText(MUI.DONT_DISTURB_BUTTON_LABEL);
    // The same player invites again, and this time no invitation may appear.
    player("Friend").invite(me);
    settle();
    EXPECT_FALSE(shows(MUI.NOT_NOW_BUTTON_LABEL));
}

TEST_F(RoomCompany, TheInformationPaneNumbersTheTableAsTheLobbyDoes)
{
    host();
    swipe({2, 240}, {280, 240});
    expectText(views::tableNumberText(table().number));
}

TEST_F(RoomCompany, EachLineOfChatGoesToItsSpeakersBubbleUnlessHeIsMuted)
{
    playAsGuest();
    auto& fan = player("Fan");
    fan.join(table());
    rival().chat("Good luck");
    fan.chat("Go on!");
    tapPicture("btn_chat.png");
    type("You too");
    pressReturn();
    expectText("Fan: Go on!");
    // Y grows downwards, so the opponent's bubble is near the top and the user's own near the
    // bottom. Fan has no seat, and his line appears with his name before it.
    EXPECT_LT(boxOfText("Good luck").y, 100);
    EXPECT_GT(boxOfText("You too").y, 380);
    settle();
    EXPECT_EQ(rival().heard(TYPE.CHAT_IN_CHINESE_CHESS_TABLE).back().dataAs<ChatLine>().message, "You too");

    wait(10s);
    swipe({2, 240}, {280, 240});
    tapText("Fan");
    tapPicture("icon_mute.png");
    fan.chat("Boo");
    // Keeps looking for the full 3 seconds, since a single look could come before the line had
    // arrived.
    EXPECT_FALSE(eventually([] { return shows("Boo"); }, 3s));
}

}  // namespace
