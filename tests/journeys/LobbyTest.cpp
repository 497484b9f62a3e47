/*
 * Plays through the Chinese chess lobby: its list and tabs, joining and creating tables,
 * invitations, dialogs and panes. Tables come either from house players, who host and sit down on
 * the local server, or from serve and refuse, which replace the server's answers altogether. Most
 * tests set up tables, call enter, act, and then compare the rows on the screen with the logged
 * requests and the server's own tables. Request counts depend on when the log was last cleared,
 * and many waits are chosen to fall just before or after a timer.
 */
#include "LobbyJourney.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "local_server/chess/House.h"
#include "protocol/chess/Invitations.h"
#include "scenes/Navigation.h"

#include <gmock/gmock.h>

namespace {

using namespace Constants;
using namespace protocol::chess;
using base::Json;
using engine::Key;
using local_server::chess::HousePlayer;
using local_server::chess::Table;
using protocol::Money;
using testing::ElementsAre;
using testing::ElementsAreArray;

class Lobby : public LobbyJourney {
protected:
    Lobby() : LobbyJourney(GROUP.CHINESE_CHESS, SCR_CHINESE_CHESS_LOBBY) {}

    HousePlayer& player(const std::string& name) { return local_server::chess::house(server()).player(name); }
    // Gives the server's own table, not a copy, so a test can later see who sat down or is
    // watching. The terms must be ones the house accepts, since the result is dereferenced at
    // once.
    Table& hostedBy(const std::string& name, const CreateTable& terms = {.bet = 500})
    {
        return *player(name).host(terms);
    }

    // A seated guest turns a waiting table into a played one, which moves it to the other tab.
    Table& played(const std::string& host, const std::string& guest)
    {
        Table& table = hostedBy(host);
        player(guest).sitAt(table);
        return table;
    }

    // The room type is set after signing in and before the lobby opens, because the list requests
    // carry it. comeBack clears the log first, so counts start with this entry.
    void enter()
    {
        signInAndWait();
        global().roomType = GAME_DATA.ROOMFREE;
        comeBack();
    }

    // The same rows answer whichever tab asks. The 0 is the figure shown for played tables.
    void serve(const std::vector<std::pair<int, Money>>& numbersAndStakes)
    {
        answerAlways(TYPE.GET_CHINESE_CHESS_TABLES, TableList{rowsOf<TableSummary>(numbersAndStakes), 0});
    }

    [[nodiscard]] std::size_t listRequests() const { return sent(TYPE.GET_CHINESE_CHESS_TABLES).size(); }

    // Pushes a fresh invitation and polls for up to 500 ms. When it is offered, its dialog stays
    // open and the caller has to answer it.
    bool isOfferedInvitation()
    {
        push(GROUP.CHINESE_CHESS, TYPE.INVITE_PLAYER_TO_CHINESE_CHESS_TABLE, Invitation{.host = {"minh"}});
        return eventually([] { return shows(MUI.NOT_NOW_BUTTON_LABEL); }, 500ms);
    }
};

// Counts all descendants but not the group itself. A group of three children, one of them a group
// of two, gives 3 + 2 = 5.
std::size_t objectsIn(const engine::Group& group)
{
    std::size_t count = group.children().size();
    for (const auto& child : group.children()) {
        if (const auto* inner = dynamic_cast<const engine::Group*>(child.get()))
            count += objectsIn(*inner);
    }
    return count;
}

TEST_F(Lobby, ListsTheTablesWorthTheUsersRubyByStakeAndThenByNumber)
{
    struct Case {
        Money money;
        std::vector<std::string> listed;
    };
    // Rows run from the highest stake down, and equal stakes by rising number: host7 precedes
    // host12, both at 500. More money hides low stakes: at 50,000 the stake of 0 goes, and at
    // 2,500,000 those of 500 go too.
    const Case cases[] = {
        {99, {"host3", "host5", "host7", "host12", "host1"}},  // Can pay no stake, and sees all.
        {50'000, {"host3", "host5", "host7", "host12"}},
        {2'500'000, {"host3", "host5"}},
        {50'000'000, {"host3", "host5"}},  // The bound stops at 100,000.
    };
    serve({{12, 500}, {3, 2'000'000}, {1, 0}, {7, 500}, {5, 100'000}});
    enter();
    for (const auto& [money, listed] : cases) {
        global().user.money = money;
        comeBack();
        EXPECT_THAT(hosts(), ElementsAreArray(listed)) << money;
        // The counter covers only the rows that are listed, not the whole answer.
        EXPECT_EQ(global().session.newTablesCount, listed.size());
    }
    EXPECT_TRUE(shows("003"));

    serve({{1, 100}, {2, 500}, {3, 200}});
    // Outlasts the ten-second refresh, so the new list arrives without entering again. The user
    // still has 50,000,000; of the stakes 100, 500 and 200 the two largest belong to host2 and
    // host3.
    wait(11s);
    EXPECT_THAT(hosts(), ElementsAre("host2", "host3")) << "none is worth it, so the two largest stakes show";
}

TEST_F(Lobby, TabsLeadFromTheWaitingToTheHotAndToAllPlayedTables)
{
    hostedBy("host0");
    for (const std::string number : {"1", "2", "3", "4", "5", "6"})
        played("host" + number, "guest" + number);
    enter();
    EXPECT_THAT(hosts(), ElementsAre("host0"));
    // The log was cleared on entering, so the first entry is the lobby's opening request.
    EXPECT_EQ(sent(TYPE.GET_CHINESE_CHESS_TABLES).front().data,
              Json::object({{"filtered", GAME_DATA.NEW_TABLES_ONLY}, {"roomType", GAME_DATA.ROOMFREE}}));
    EXPECT_TRUE(shows("6"));

    tapText(MUI.TOTAL_PLAYING_TABLES_LABEL);
    expectText(MUI.LOAD_ALL_TABLES_LABEL);
    // Six tables are played but the hot list shows five; the sixth comes only with the full list.
    EXPECT_EQ(hosts().size(), 5U);

    tapText(MUI.LOAD_ALL_TABLES_LABEL);
    expectText("guest6");
    EXPECT_FALSE(shows(MUI.LOAD_ALL_TABLES_LABEL));
    link().clearLog();
    tapText(MUI.TOTAL_PLAYING_TABLES_LABEL);
    EXPECT_EQ(listRequests(), 0U) << "that tab is still the current one";

    press(Key::Back);
    waitScene(SCR_GAME_CATEGORY);
    comeBack();
    // The choice of tab outlives the trip home, but the full list does not: the lobby asks for the
    // hot tables again.
    EXPECT_EQ(lastSent(TYPE.GET_CHINESE_CHESS_TABLES).tag, GAME_DATA.HOT_TABLE_ONLY);
    EXPECT_TRUE(showsPicture("btn_table_playing_hl.png"));
}

TEST_F(Lobby, AsksEveryThreeSecondsUntilThereAreTablesAndThenEveryTen)
{
    enter();
    wait(6s);
    // Entering took 1 s, so 7 s have passed, with requests at about 0, 3 and 6 s.
    EXPECT_EQ(listRequests(), 3U);

    hostedBy("host1");
    expectText("host1");
    link().clearLog();
    // With a table listed, 9 s pass in silence, and the 2 s after them cross the ten-second mark.
    wait(9s);
    EXPECT_EQ(listRequests(), 0U);
    wait(2s);
    EXPECT_EQ(listRequests(), 1U);

    tapPicture("btn_newgame.png");
    wait(30s);
    EXPECT_EQ(listRequests(), 1U) << "not behind the dialog";

    refuse(TYPE.GET_CHINESE_CHESS_TABLES, ERROR.VALIDATION_FAILED);
    tapText(MUI.CANCEL_BUTTON_LABEL);
    waitText(MUI.CANNOT_GET_TABLE_LIST_LABEL, 11s);
    // A failed refresh reports the error but keeps the old rows; only a successful empty answer,
    // served next, clears them.
    EXPECT_TRUE(shows("host1"));

    serve({});
    expectNoText("host1");
}

TEST_F(Lobby, ALateAnswerForTheOtherTabOnlySetsTheCounters)
{
    played("host1", "guest1");
    enter();
    // The tag marks the answer as meant for the waiting tab, and 77 is the played-tables figure.
    const auto answerForWaitingTab = [&](std::vector<TableSummary> tables) {
        deliver({GROUP.CHINESE_CHESS,
                 TYPE.GET_CHINESE_CHESS_TABLES,
                 CODE.SUCCESSFUL_REQUEST,
                 GAME_DATA.NEW_TABLES_ONLY,
                 {},
                 base::toJson(TableList{std::move(tables), 77})});
    };

    // The new tab's own request is lost, so the late answer arrives while nothing has been listed
    // there yet.
    link().loseSent(TYPE.GET_CHINESE_CHESS_TABLES);
    tapText(MUI.TOTAL_PLAYING_TABLES_LABEL);
    answerForWaitingTab({{.id = protocol::Id(9), .host = {"host9"}, .bet = 500}});
    EXPECT_TRUE(shows("77"));
    EXPECT_EQ(global().session.newTablesCount, 1);
    waitText("host1", 4s);  // The retry still came.

    // An empty list for the other tab must not wipe the rows of the current one.
    answerForWaitingTab({});
    wait(1s);
    EXPECT_THAT(hosts(), ElementsAre("host1"));
}

TEST_F(Lobby, FiveHundredTablesCostNoMoreThanAScreenfulAndScrollWithoutJoining)
{
    // Serves that many equal stakes, enters the lobby again and counts everything on the stage.
    const auto objectsFor = [&](int count) {
        std::vector<std::pair<int, Money>> tables;
        for (int number = 1; number <= count; ++number)
            tables.emplace_back(number, 500);
        serve(tables);
        comeBack();
        return objectsIn(engine::runtime().stage());
    };
    enter();
    const std::size_t few = objectsFor(20);
    // Equal counts for 20 and 500 tables mean that rows outside the view have no objects of their
    // own.
    EXPECT_EQ(objectsFor(500), few);

    // All stakes are equal, so host500 is the last row. The limit of 100 flings ends the loop if
    // it never appears.
    for (int flings = 0; flings < 100 && !shows("host500"); ++flings) {
        swipe({160, 420}, {160, 20}, 70ms);
        wait(1s);
    }
    EXPECT_TRUE(shows("host500"));
    wait(11s);
    EXPECT_TRUE(shows("host500")) << "a refresh keeps the place";
    // None of the flings, each starting on the list, may be taken for a tap on a row.
    EXPECT_TRUE(sent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST).empty());
}

TEST_F(Lobby, ALockedTableRefusesTheWrongPasswordAndSeatsTheGuestWithTheRightOne)
{
    const Table& table = hostedBy("host1", {.bet = 500, .password = "4821"});
    enter();
    tryPassword("host1", "1111");
    expectText(MUI.WRONG_PASSWORD_LABEL);
    EXPECT_EQ(phone().sound.timesPlayed("error.mp3"), 1);
    // While the refusal is on the screen an invitation is dropped. After the 4 s wait below, the
    // row can be tapped again with nothing to dismiss.
    EXPECT_FALSE(isOfferedInvitation());

    wait(4s);
    tryPassword("host1", "4821");
    waitScene(SCR_CHINESE_CHESS_GUEST);
    EXPECT_EQ(lastSent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST).data,
              Json::object({{"tableId", table.id.json()}, {"password", "4821"}}));
    // The reference is to the server's table, so it shows the seat as the server gave it.
    EXPECT_EQ(table.guest.user, &account("lananh"));
}

TEST_F(Lobby, ARefusedJoinSaysWhyAndTwoQuickTapsAskOnce)
{
    hostedBy("host1");
    enter();
    const std::pair<protocol::Error, std::string> cases[] = {
        {ERROR.USER_DOESNT_HAVE_ENOUGH_COIN_FOR_BET, MUI.USER_DOES_NOT_HAVE_ENOUGH_MONEY_FOR_BET_LABEL},
        {ERROR.PLAYERS_BANNED_YOU, MUI.PLAYERS_BANNED_YOU},
        {ERROR.VALIDATION_FAILED, MUI.CANNOT_JOIN_TABLE},
    };
    for (const auto& [error, text] : cases) {
        refuse(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST, error);
        // Cleared in each round, so that the count below covers this double tap alone.
        link().clearLog();
        doubleTap(boxOfText("host1").center());
        expectText(text);
        // Lets the message go before the next round taps the row, and gives a second request time
        // to show up.
        wait(4s);
        EXPECT_EQ(sent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST).size(), 1U);
    }
}

TEST_F(Lobby, AStrongPlayerCannotSitWithABeginnerButMayWatchOne)
{
    hostedBy("host1");
    const Table& game = played("host2", "guest2");
    // The level is set before signing in. It bars the user from sitting down, and the refusal
    // comes from the app itself: no join request is sent.
    account("lananh").chess.level = 5;
    enter();
    EXPECT_TRUE(showsPicture("icon_stop.png"));

    tapText("host1");
    expectText("You are level 5, too strong for this table. Choose a host above level 3.");
    tapText(MUI.DISMISS_BUTTON_LABEL);
    EXPECT_TRUE(sent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST).empty());

    tapText(MUI.TOTAL_PLAYING_TABLES_LABEL);
    waitText(MUI.LOAD_ALL_TABLES_LABEL);
    // The same level does not matter for a played table, which opens for watching.
    tapText("host2");
    waitScene(SCR_CHINESE_CHESS_VIEWER);
    EXPECT_THAT(game.viewers, ElementsAre(&account("lananh")));
}

TEST_F(Lobby, CreatingATableOpensTheHostsRoomOrSaysWhyNot)
{
    // Less than the stake of 500 chosen below, so the server refuses; the dialog closes all the
    // same.
    account("lananh").money = 50;
    enter();
    tapPicture("btn_newgame.png");
    tapText("0");
    tapText("500");
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    expectText(MUI.USER_DOES_NOT_HAVE_ENOUGH_MONEY_FOR_BET_LABEL);
    EXPECT_FALSE(shows(MUI.NEWGAME_BET_LABEL));

    // Exactly the stake, which is enough.
    account("lananh").money = 500;
    wait(4s);
    tapPicture("btn_newgame.png");
    // No stake is picked this time, yet the request below bets 500: the dialog has kept the
    // earlier choice.
    tapText(MUI.CREATE_TABLE_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_HOST);

    const Table* table = local_server::chess::tables(server()).tableOf(account("lananh"));
    // Stops here if the server has no such table, since the pointer is dereferenced next.
    ASSERT_TRUE(table);
    EXPECT_EQ(global().cookies.chineseChess.tableId, table->id);
    // Compares the whole request, so it also shows that no password field is sent when none was
    // entered.
    EXPECT_EQ(lastSent(TYPE.CREATE_CHINESE_CHESS_TABLE).data, Json::object({{"time", table->terms.time.count()},
                                                                            {"bet", 500},
                                                                            {"isMystery", true},
                                                                            {"setNumber", 1},
                                                                            {"noLimitTimeStep", false},
                                                                            {"roomType", GAME_DATA.ROOMFREE}}));
}

TEST_F(Lobby, AnInvitationStatesItsTermsAndOpensALockedTable)
{
    // Chosen to show the formatting: 90 s reads as 1.5 minutes and 1,500 as 1.5K. The invited
    // guest is seated without being asked for the password.
    const Table& table = hostedBy("host1", {.time = 90s, .bet = 1'500, .setNumber = 3, .password = "4821"});
    enter();
    player("host1").invite("lananh");
    expectText("host1 invites you to play 3 games for 1.5K ruby each.\n" + MUI.TYPE_LABEL + ": " +
               MUI.NORMAL_CHESS_LABEL + "\n" + MUI.TIME_LABEL + ": 1.5 " + MUI.TIME_VALUE_LABEL);

    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_GUEST);
    EXPECT_EQ(table.guest.user, &account("lananh"));
}

TEST_F(Lobby, InvitationsAreDroppedBehindADialogAndForTenMinutesOnRequest)
{
    enter();
    tapPicture("btn_newgame.png");
    // Dropped, not kept for later: after the dialog is cancelled, an invitation is pushed afresh.
    EXPECT_FALSE(isOfferedInvitation());
    tapText(MUI.CANCEL_BUTTON_LABEL);
    wait(1s);

    ASSERT_TRUE(isOfferedInvitation());
    tapText(MUI.NOT_NOW_BUTTON_LABEL);
    // Declining once does not silence the next invitation; only the other button does.
    ASSERT_TRUE(isOfferedInvitation());
    tapText(MUI.DONT_DISTURB_BUTTON_LABEL);

    // With 1 s for coming back and 0.5 s for the vain poll, this makes 596.5 s, still within ten
    // minutes. The 5 s below bring it to 601.5 s. Entering the lobby again must not end the
    // silence early.
    wait(595s);
    comeBack();
    EXPECT_FALSE(isOfferedInvitation());
    wait(5s);
    EXPECT_TRUE(isOfferedInvitation());
    EXPECT_TRUE(sent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST).empty());
}

TEST_F(Lobby, BackClosesADialogBeforeItLeadsHome)
{
    hostedBy("Locked", {.bet = 500, .password = "1234"});
    enter();
    // Covers the dialog for a new table and the password prompt. Each must take the Back key for
    // itself and leave the lobby in place.
    for (const auto& [opener, title] :
         {std::pair{MUI.CREATE_BUTTON_LABEL, MUI.NEWGAME_TIME_LABEL}, {"Locked", MUI.ENTER_PASSWORD_LABEL}}) {
        tapText(opener);
        expectText(title);
        press(Key::Back);
        wait(1s);
        EXPECT_FALSE(shows(title));
        ASSERT_EQ(scene(), SCR_CHINESE_CHESS_LOBBY);
    }
    press(Key::Back);
    waitScene(SCR_GAME_CATEGORY);
}

TEST_F(Lobby, ASeatGrantedOnTheWayHomeIsTaken)
{
    hostedBy("Rival");
    enter();
    // The answer is still on its way when Back is pressed. The lobby has to stay until it comes,
    // or the user would hold a seat on the server with no room open.
    link().latency = 100ms;
    tapText("Rival");
    press(Key::Back);
    ASSERT_EQ(scene(), SCR_CHINESE_CHESS_LOBBY);
    waitScene(SCR_CHINESE_CHESS_GUEST);
}

TEST_F(Lobby, ATapBesideAnOpenPaneOnlyClosesItAndANewLanguageKeepsTheLobby)
{
    hostedBy("host1");
    enter();
    link().clearLog();
    swipe({10, 200}, {200, 200});
    expectText(MUI.TOP_PLAYER_RUBY_TITLE);
    wait(1s);
    EXPECT_EQ(sent(TYPE.GET_TOP_PLAYERS).size(), 1U);
    // The tap lands on a tab label beside the pane, and closes the pane without joining a table.
    tapText(MUI.WAITING_FOR_GUESTS_LABEL);
    expectNoText(MUI.TOP_PLAYER_RUBY_TITLE);
    EXPECT_TRUE(sent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE_AS_GUEST).empty());

    press(Key::Menu);
    tapText(MUI.PREF_LANGUAGE);
    tapText("Tiếng Việt");
    // Literal texts show that the open lobby was redrawn in Vietnamese without leaving the scene.
    expectText("Bàn chờ");
    expectText("Tạo bàn");
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_LOBBY);
}

TEST_F(Lobby, FreeRubyIsOfferedOnceTheUserRunsLowAndThenStays)
{
    enter();
    global().checkUserMoneyToShowVungLeReward.reset();
    wait(3s);
    EXPECT_FALSE(shows(MUI.EARN_FREE_RUBY_LABEL));

    console("ruby lananh 9999");
    expectText(MUI.EARN_FREE_RUBY_LABEL);
    console("ruby lananh 25000");
    // Waits until the new balance has arrived, so that the 3 s after it test whether the offer
    // stays despite it.
    expectText("25K");
    wait(3s);
    EXPECT_TRUE(shows(MUI.EARN_FREE_RUBY_LABEL));
}

}  // namespace
