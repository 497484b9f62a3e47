/*
 * Exercises the lobby of the caro game: listing tables, switching the filter, polling, joining,
 * creating a table and answering invitations. Tables are set up directly on the local server, or
 * the list is answered with made-up rows, and the test then taps like a user. Many cases turn on
 * timing, so requests are lost on purpose with loseSent and answers are handed in later with
 * deliver. Results are read from the rows on the stage, the log of sent requests, the cookies and
 * the server's own matches. Since that log adds up, a test that counts requests clears it first or
 * allows for the earlier ones.
 */
#include "LobbyJourney.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "local_server/caro/Matches.h"
#include "protocol/Rooms.h"
#include "scenes/Navigation.h"

#include <gmock/gmock.h>

namespace {

using namespace Constants;
using namespace protocol::caro;
using base::Json;
using engine::Key;
using local_server::caro::Match;
using local_server::caro::matches;
using protocol::Money;
using testing::ElementsAre;

class CaroLobby : public LobbyJourney {
protected:
    CaroLobby() : LobbyJourney(GROUP.GOMOKU, SCR_GOMOKU_LOBBY) {}

    // Opens the table on the server without any request from the host. The reference is to the
    // server's own match, so a test can change it before the list is fetched and see later who was
    // seated.
    Match& hostedBy(const std::string& name, CreateMatch terms = {.bet = 500, .time = 10min})
    {
        return matches(server()).open(account(name), std::move(terms));
    }

    // Sets guest and status by hand, which skips the join and leaves nothing of it in the log of
    // requests.
    Match& played(const std::string& host, const std::string& guest)
    {
        Match& match = hostedBy(host);
        match.guest = &account(guest);
        match.status = GAME_STATUS.PLAYING;
        return match;
    }

    void enter()
    {
        signInAndWait();
        comeBack();
    }

    void serve(const std::vector<std::pair<int, Money>>& numbersAndStakes)
    {
        answerAlways(TYPE.GET_LIST_OF_MATCHES, MatchList{rowsOf<MatchSummary>(numbersAndStakes)});
    }

    /// The shown rectangles under a point, in the order they are painted.
    static std::vector<const engine::Rectangle*> shapesAt(engine::Point place)
    {
        std::vector<const engine::Rectangle*> shapes;
        // The lambda calls itself for nested groups, which is why it has a named std::function
        // type and captures by reference. Children are visited in order, so what is painted later
        // also comes later in the result.
        const std::function<void(const engine::Group&)> search = [&](const engine::Group& group) {
            for (const auto& child : group.children()) {
                if (const auto* inner = dynamic_cast<const engine::Group*>(child.get()))
                    search(*inner);
                else if (const auto* shape = dynamic_cast<const engine::Rectangle*>(child.get());
                         shape && shape->isShown() && shape->stageBounds().contains(place))
                    shapes.push_back(shape);
            }
        };
        search(engine::runtime().stage());
        return shapes;
    }

    /// The colour of the smallest shape under the middle of a table's number: the badge that carries its state.
    static engine::Color badgeOf(const std::string& number)
    {
        const auto shapes = shapesAt(boxOfText(number).center());
        const auto badge = std::ranges::min_element(shapes, {}, [](const auto* shape) { return shape->width(); });
        // An empty list yields the end iterator, which must not be dereferenced, so a default
        // colour is returned.
        return badge == shapes.end() ? engine::Color{} : (*badge)->fill();
    }

    static const engine::Rectangle* frontmostAt(engine::Point place)
    {
        const auto shapes = shapesAt(place);
        // The shape painted last covers the others, so it is the one in front.
        return shapes.empty() ? nullptr : shapes.back();
    }

    [[nodiscard]] std::size_t listRequests() const { return sent(TYPE.GET_LIST_OF_MATCHES).size(); }
};

TEST_F(CaroLobby, ListsTheTablesByStakeAndThenByNumberWithTheirMarks)
{
    // The rows come in neither order. Expected are the stake of 500 first and then, within the
    // equal stakes of 100, table 1 before table 3.
    serve({{3, 100}, {9, 500}, {1, 100}});
    enter();
    EXPECT_THAT(hosts(), ElementsAre("host9", "host1", "host3"));
    EXPECT_EQ(sent(TYPE.GET_LIST_OF_MATCHES).front().data, Json::object({{"filtered", GAME_DATA.NEW_TABLES_ONLY}}));
    EXPECT_EQ(sent(TYPE.GET_LIST_OF_MATCHES).front().tag, GAME_DATA.NEW_TABLES_ONLY);
    EXPECT_TRUE(shows(MUI.TOTAL_TABLES_LABEL + "3" + MUI.TOTAL_TABLES_LABEL_TAIL));
    EXPECT_TRUE(shows("009"));
    EXPECT_TRUE(showsPicture("icon_star_0.png"));

    // A finger on a row darkens all of it, in front of its own ground.
    const engine::Point place = boxOfText("host1").center();
    engine::runtime().input().feedTouch(engine::TouchPhase::Began, place);
    wait(100ms);
    const auto* front = frontmostAt(place);
    ASSERT_TRUE(front);
    EXPECT_EQ(front->fill(), (engine::Color{0, 0, 0, 0.2}));
    EXPECT_EQ(front->width(), WIDTH);
    // Lifts the finger by cancelling, so the touch does not end as an ordinary tap on the row.
    engine::runtime().input().feedTouch(engine::TouchPhase::Cancelled, place);
}

TEST_F(CaroLobby, TheFilterSwitchShowsThePlayedTablesAndDropsALateAnswerForTheOther)
{
    hostedBy("host1");
    played("host2", "guest2").viewers = {&account("v1"), &account("v2"), &account("v3"),
                                         &account("v4"), &account("v5"), &account("v6")};
    enter();
    EXPECT_THAT(hosts(), ElementsAre("host1"));

    // The request made by the switch gets lost, so the only answer that arrives is the one
    // delivered below.
    link().loseSent(TYPE.GET_LIST_OF_MATCHES);
    tapPicture("btn_change.png");
    EXPECT_TRUE(hosts().empty()) << "the rows go at once";
    // The tag names the filter the answer was asked for. It is the one just left, so host7 must
    // not appear in the list of played tables.
    deliver({GROUP.GOMOKU,
             TYPE.GET_LIST_OF_MATCHES,
             CODE.SUCCESSFUL_REQUEST,
             GAME_DATA.NEW_TABLES_ONLY,
             {},
             base::toJson(MatchList{std::vector{hostedBy("host7").summary()}})});
    wait(1s);
    EXPECT_TRUE(hosts().empty()) << "an answer for the filter that was left";

    // One second more than the polling interval, so the next poll has to bring the rows.
    waitText("guest2", 11s);  // The poll came all the same.
    EXPECT_THAT(hosts(), ElementsAre("host2"));
    EXPECT_TRUE(showsPicture("icon_star_5.png"));
    EXPECT_EQ(global().session.gomoku_filter, GAME_DATA.PLAYING_TABLES_ONLY);
}

TEST_F(CaroLobby, APollDuringTheDrawingLetsTheListFinishAndDropsItsAnswer)
{
    signIn("lananh");
    wait(4s);
    int answers = 0;
    server().handle(GROUP.GOMOKU, {{TYPE.GET_LIST_OF_MATCHES, [&answers](const auto& ask) {
                                        // The first answer lists tables 1 to 8 and later ones 11
                                        // to 18, so the hosts on screen tell which answer was
                                        // drawn.
                                        const int first = answers++ == 0 ? 1 : 11;
                                        std::vector<MatchSummary> tables;
                                        for (int number = first; number < first + 8; ++number)
                                            tables.push_back({.id = protocol::Id(number),
                                                              .number = number,
                                                              .host = {"host" + std::to_string(number)}});
                                        ask.succeed(MatchList{tables});
                                    }}});
    scenes::sceneManager().gotoScene(SCR_GOMOKU_LOBBY, {});
    waitUntil([] { return shows("host1"); }, 2s);
    // A finger on the list holds the drawing beyond the poll.
    swipe({WIDTH / 2, 300}, {WIDTH / 2, 310}, 12s);
    wait(1s);
    // The second answer shows that the poll did go out during the drawing. The rows are
    // nevertheless those of the first.
    EXPECT_EQ(answers, 2);
    EXPECT_THAT(hosts(), ElementsAre("host1", "host2", "host3", "host4", "host5", "host6", "host7", "host8"));
}

TEST_F(CaroLobby, AFilterSwitchWhileTheListIsDrawnStartsAgainWithTheOtherList)
{
    // Twelve rows are enough that the drawing is still going on when the switch is tapped right
    // after the first row appears.
    for (int table = 1; table <= 12; ++table)
        hostedBy("host" + std::to_string(table));
    played("host20", "guest20");
    signIn("lananh");
    wait(4s);
    scenes::sceneManager().gotoScene(SCR_GOMOKU_LOBBY, {});
    waitUntil([] { return shows("host1"); }, 2s);
    tapPicture("btn_change.png");
    EXPECT_LT(hosts().size(), 12U) << "the switch came while rows were still being drawn";
    wait(1s);
    // Neither rows already drawn nor rows still waiting to be drawn may remain from the first
    // list.
    EXPECT_THAT(hosts(), ElementsAre("host20"));
}

TEST_F(CaroLobby, PollsEveryTenSecondsAlsoAfterAFailedOrLostAnswer)
{
    enter();
    link().clearLog();
    // No request within 9 seconds and exactly one within 11 puts the poll at about ten.
    wait(9s);
    EXPECT_EQ(listRequests(), 0U);
    wait(2s);
    EXPECT_EQ(listRequests(), 1U);

    refuse(TYPE.GET_LIST_OF_MATCHES, ERROR.VALIDATION_FAILED);
    waitText(MUI.CANNOT_GET_TABLE_LIST_LABEL, 11s);
    // The failed poll has just been seen, so the next 11 seconds hold one request, which is lost.
    // The request in the 11 seconds after that proves that polling does not wait for the missing
    // answer.
    link().clearLog();
    link().loseSent(TYPE.GET_LIST_OF_MATCHES);
    wait(11s);
    EXPECT_EQ(listRequests(), 1U);
    wait(11s);
    EXPECT_EQ(listRequests(), 2U);

    tapPicture("btn_newgame_square.png");
    link().clearLog();
    // Long enough for about three polls, had the dialog not stopped them.
    wait(30s);
    EXPECT_EQ(listRequests(), 0U) << "not behind the dialog";
}

TEST_F(CaroLobby, ALockedTableRefusesTheWrongPasswordAndSeatsTheGuestWithTheRightOne)
{
    const Match& match = hostedBy("host1", {.bet = 500, .time = 5min, .password = "4821"});
    // With a new table and two waiting ones, one locked and one open, the badge can be told apart
    // by state: grey for new even if locked, red for waiting and locked, orange for waiting and
    // open.
    hostedBy("host2", {.bet = 500, .time = 5min, .password = "1"}).status = GAME_STATUS.WAITING;
    hostedBy("host3").status = GAME_STATUS.WAITING;
    enter();
    EXPECT_EQ(badgeOf("001"), (engine::Color{0.4, 0.4, 0.4})) << "a new table, locked or not";
    // The switch is needed because waiting tables are not in the list of new ones. It is tapped
    // again below to get back to host1.
    tapPicture("btn_change.png");
    waitText("host3");
    EXPECT_EQ(badgeOf("002"), (engine::Color{1, 0, 0}));
    EXPECT_EQ(badgeOf("003"), (engine::Color{1, 0.62, 0}));
    tapPicture("btn_change.png");
    waitText("host1");
    tryPassword("host1", "1111");
    expectText(MUI.WRONG_PASSWORD_LABEL);
    EXPECT_EQ(phone().sound.timesPlayed("error.mp3"), 1);

    tryPassword("host1", "4821");
    wait(1s);
    EXPECT_EQ(lastSent(TYPE.JOIN_MATCH).data,
              Json::object({{"matchId", match.id.json()}, {"password", "4821"}, {"forceGuest", false}}));
    // Compares with the server's own account, so it proves the seat itself and not just what the
    // client believes.
    EXPECT_EQ(match.guest, &account("lananh"));
    EXPECT_EQ(global().cookies.gomoku.matchId, match.id);
    EXPECT_EQ(global().cookies.gomoku.role, protocol::Role::Guest);
}

TEST_F(CaroLobby, TwoQuickTapsJoinOnceAndTheCookieNamesTheAnsweredTable)
{
    const Match& first = hostedBy("host1");
    hostedBy("host2");
    enter();
    // Keeps the first join unanswered, so that the second tap and the one on host2 both meet a
    // request that is still open.
    link().loseSent(TYPE.JOIN_MATCH);
    doubleTap(boxOfText("host1").center());
    wait(8s);
    tapText("host2");
    wait(1s);
    EXPECT_EQ(sent(TYPE.JOIN_MATCH).size(), 1U) << "the first is still unanswered";

    // The answer is given only a role and no table, so the client has to remember which table it
    // asked for. Had the tap on host2 replaced that memory, the details would be fetched for the
    // wrong match.
    deliver({GROUP.GOMOKU,
             TYPE.JOIN_MATCH,
             CODE.SUCCESSFUL_REQUEST,
             0,
             {},
             base::toJson(JoinAnswer{protocol::Role::Guest})});
    waitUntil([this] { return !sent(TYPE.GET_DETAIL_OF_MATCH).empty(); });
    EXPECT_EQ(sent(TYPE.GET_DETAIL_OF_MATCH).front().data["matchId"], first.id.json()) << "the table answered for";
    EXPECT_EQ(sent(TYPE.JOIN_MATCH).size(), 1U) << "the user is seated: the later tap is dropped";
}

TEST_F(CaroLobby, AFingerThatMovesMoreThanFivePointsUpOrDownAtAnySlantScrollsAndJoinsNothing)
{
    hostedBy("host1");
    enter();
    link().loseSent(TYPE.JOIN_MATCH);
    const engine::Point row = boxOfText("host1").center();
    // The travel of the finger and the number of joins expected so far. The log is not cleared
    // between the rounds, so the one case that joins has to come last.
    const struct {
        engine::Point travel;
        std::size_t joins;
    } cases[] = {{{0, 6}, 0}, {{0, -6}, 0}, {{7, 6}, 0}, {{0, 4}, 1}};
    for (const auto& [travel, joins] : cases) {
        auto& input = engine::runtime().input();
        input.feedTouch(engine::TouchPhase::Began, row);
        // Goes in two steps. For a travel of 6 the first move covers only 3 points, still within
        // the limit, and the second passes it.
        for (const double share : {0.5, 1.0}) {
            wait(50ms);
            input.feedTouch(engine::TouchPhase::Moved, row + engine::Point{travel.x * share, travel.y * share});
        }
        input.feedTouch(engine::TouchPhase::Ended, row + travel);
        wait(1s);
        EXPECT_EQ(sent(TYPE.JOIN_MATCH).size(), joins) << travel.x << " " << travel.y;
    }
}

TEST_F(CaroLobby, AJoinRefusalSaysWhyAndLetsTheNextRequestGo)
{
    hostedBy("host2");
    enter();
    const std::pair<protocol::Error, std::string> cases[] = {
        {ERROR.USER_DOESNT_HAVE_ENOUGH_COIN_FOR_BET, MUI.USER_DOES_NOT_HAVE_ENOUGH_MONEY_FOR_BET_LABEL},
        {ERROR.JOIN_ONE_MATCH_AT_ONE, MUI.JOIN_ONE_MATCH_AT_ONE},
        {ERROR.INVALID_ACTION, MUI.CANNOT_JOIN_TABLE},
        {ERROR.VALIDATION_FAILED, MUI.CANNOT_JOIN_GAME_LABEL},
    };
    for (const auto& [error, text] : cases) {
        // Each round taps the same row again. If a refusal did not release the hold on further
        // joins, the next tap would send nothing and its text would not appear.
        refuse(TYPE.JOIN_MATCH, error);
        tapText("host2");
        expectText(text);
    }

    // A refusal that names no error, while the user has asked for a table of his own meanwhile.
    wait(5s);
    // The join stays open while the user asks for a new table. The creation has to wait for its
    // outcome, since a late success would seat the user at another table.
    link().loseSent(TYPE.JOIN_MATCH);
    tapText("host2");
    tapPicture("btn_newgame_square.png");
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    wait(1s);
    EXPECT_TRUE(sent(TYPE.CREATE_NEW_MATCH).empty());
    // A failure without any data falls back to the general text. It also releases the waiting
    // creation, which then goes out once.
    deliver({GROUP.GOMOKU, TYPE.JOIN_MATCH, CODE.FAILED_REQUEST, 0, {}, {}});
    expectText(MUI.CANNOT_JOIN_GAME_LABEL);
    waitScene(SCR_GOMOKU_HOST);
    EXPECT_EQ(sent(TYPE.CREATE_NEW_MATCH).size(), 1U);
}

TEST_F(CaroLobby, AJoinLostWithTheConnectionHoldsNoLonger)
{
    const Match& match = hostedBy("host1");
    enter();
    link().loseSent(TYPE.JOIN_MATCH);
    tapText("host1");
    // Silence alone does not end the hold: after 30 seconds a second tap still sends no request.
    wait(30s);
    tapText("host1");
    EXPECT_EQ(sent(TYPE.JOIN_MATCH).size(), 1U);

    // The answer cannot arrive any more once the connection is gone, so the hold has to go with
    // it. After reconnecting, the same tap leads to the seat.
    link().cut();
    waitUntil([&] { return link().openSockets() == 1 && !sent(TYPE.GET_LIST_OF_MATCHES).empty(); }, 20s);
    wait(3s);
    tapText("host1");
    waitScene(SCR_GOMOKU_GUEST);
    EXPECT_EQ(match.guest, &account("lananh"));
}

TEST_F(CaroLobby, AViewerSeatOnTheWaitingListIsGivenBack)
{
    const Match& match = played("host1", "guest1");
    server().handle(GROUP.GOMOKU, {{TYPE.GET_LIST_OF_MATCHES, [&match](const auto& ask) {
                                        // Changes a copy of the row and not the match. The lobby
                                        // therefore offers a table as new that is in fact being
                                        // played, and the join gets the user a viewer's seat
                                        // instead of the guest's.
                                        auto row = match.summary();
                                        row.status = GAME_STATUS.NEW;
                                        ask.succeed(MatchList{std::vector{row}});
                                    }}});
    enter();
    tapText("host1");
    expectText(MUI.CANNOT_JOIN_GAME_LABEL);
    EXPECT_EQ(lastSent(TYPE.LEAVE_MATCH).data, Json::object({{"matchId", match.id.json()}}));
    // The seat must be free on the server as well, not merely left on the screen.
    EXPECT_TRUE(match.viewers.empty());
    EXPECT_EQ(scene(), SCR_GOMOKU_LOBBY);
}

TEST_F(CaroLobby, CreatingATableMakesTheUserItsHostOrSaysWhyNot)
{
    account("lananh").money = 50;
    enter();
    tapPicture("btn_newgame_square.png");
    // The second tap comes while the dialog is already open and must not put another on top of it.
    tapPicture("btn_newgame_square.png");
    EXPECT_EQ(countText(MUI.NEWGAME_BET_LABEL), 1U);
    // Opens the choice of stakes at its current value of 0 and picks 500, more than the 50 the
    // account owns.
    tapText("0");
    tapText("500");
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    expectText(MUI.USER_DOES_NOT_HAVE_ENOUGH_MONEY_FOR_BET_LABEL);
    wait(1s);

    account("lananh").money = 100'000;
    tapPicture("btn_newgame_square.png");
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    wait(1s);
    const Match* match = matches(server()).matchOf(account("lananh"));
    // The lookup gives a pointer that is null when the user has no table, so this must stop the
    // test before the pointer is used.
    ASSERT_TRUE(match);
    EXPECT_EQ(match->host, &account("lananh"));
    EXPECT_EQ(global().cookies.gomoku.matchId, match->id);
    EXPECT_EQ(global().cookies.gomoku.role, protocol::Role::Host);
}

TEST_F(CaroLobby, AnInvitationStatesItsTermsAndDoNotDisturbHoldsForTenMinutes)
{
    const Match& match = hostedBy("host1", {.bet = 1'500, .time = 90s, .password = "4821"});
    enter();
    // Sends the invitation and reports whether its dialog appears within half a second. When it
    // does not, that half second has passed as well.
    const auto invite = [&] {
        push(GROUP.GOMOKU, TYPE.INVITE_PLAYER,
             Invitation{.matchId = match.id,
                        .password = "4821",
                        .host = {.username = "host1", .level = 4},
                        .bet = 1'500,
                        .time = 90s});
        return eventually([] { return shows(MUI.NOT_NOW_BUTTON_LABEL); }, 500ms);
    };

    ASSERT_TRUE(invite());
    // The 90 seconds are written as 1.5 minutes, and the stake of 1500 has no separator.
    expectText("host1 (" + MUI.LEVEL_LABEL + "4) " + MUI.INVITATION_MESSAGE_LABEL + ".\n" + MUI.BET_LABEL + ":1500\n" +
               MUI.TIME_LABEL + ":1.5 " + MUI.TIME_VALUE_LABEL + ".");
    tapText(MUI.DONT_DISTURB_BUTTON_LABEL);
    // With the half second spent in the refused invitation this makes 599.5 seconds, just short of
    // ten minutes. The 2 seconds that follow bring it to 601.5, just past them.
    wait(599s);
    EXPECT_FALSE(invite());
    wait(2s);
    ASSERT_TRUE(invite());
    tapText(MUI.OK_BUTTON_LABEL);
    wait(1s);
    EXPECT_EQ(lastSent(TYPE.JOIN_MATCH).tag, 1);
    // The table is locked, yet the user is seated without typing anything, so the password must
    // have come from the invitation.
    EXPECT_EQ(match.guest, &account("lananh"));
}

TEST_F(CaroLobby, OnlyTheArrowLeadsHomeAndTheCaroOptionLeadsBackHere)
{
    enter();
    press(Key::Back);
    wait(1s);
    EXPECT_EQ(scene(), SCR_GOMOKU_LOBBY);
    tapPicture("btn_left_arrow.png");
    waitScene(SCR_GAME_CATEGORY);
    // Gives the home scene time to show that it does not lead back to the lobby by itself while
    // the option is off.
    wait(3s);
    EXPECT_EQ(scene(), SCR_GAME_CATEGORY);

    comeBack();
    global().session.opensCaro = true;
    // An earlier profile request in the log would satisfy the wait below before the arrow had any
    // effect.
    link().clearLog();
    tapPicture("btn_left_arrow.png");
    // The scene alone proves nothing, because the lobby is already showing when the arrow is
    // tapped. The profile request shows that the way back led through the home scene.
    waitUntil([&] { return !sent(TYPE.GET_PROFILE).empty() && scene() == SCR_GOMOKU_LOBBY; });
    EXPECT_EQ(global().cookies.currentGameId, GAME_ID::GOMOKU);
    EXPECT_EQ(lastSent(TYPE.JOIN_GAME_CATEGORY).data, base::toJson(protocol::JoinGameCategory{GAME_ID::GOMOKU}));
}

}  // namespace
