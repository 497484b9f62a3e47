/*
 * Works the room's controls as a user would: Back, the menu, board styles, hints, sharing,
 * tournament tables and purchase answers. Most tests enter a room through the journey helpers,
 * press or tap, and then check the scene, the texts and the messages sent. Counts of sent messages
 * matter as much as what is shown, because leaving twice or refreshing too often would not be
 * visible on the screen. Where only later messages count, the log is cleared first. Purchase
 * answers are triggered by console commands to the server.
 */
#include "RoomJourney.h"
#include "local_server/chess/TournamentTables.h"
#include "protocol/Purchases.h"
#include "scenes/BaseScene.h"
#include "scenes/PurchaseAnswers.h"

namespace {

using engine::Key;
using RoomCommands = RoomJourney;

TEST_F(RoomCommands, BackClosesOneThingAtATimeAndAsksBeforeForfeiting)
{
    playAsHost();
    tapPicture("btn_chat.png");
    press(Key::Back);
    EXPECT_FALSE(shows(MUI.ENTER_MESSAGE_LABEL));

    chooseFromMenu(MUI.PREF_RESIGN);
    // Closes the question without resigning, as the game is still being played further down.
    press(Key::Back);
    EXPECT_FALSE(shows(MUI.RESIGN_LABEL));

    press(Key::Menu);
    settle();
    EXPECT_TRUE(shows(MUI.PREF_LEAVE));
    press(Key::Back);
    expectNoText(MUI.PREF_LEAVE);
    settle();

    // With nothing left to close, Back now asks about leaving, and the game goes on until OK is
    // tapped.
    press(Key::Back);
    expectText(MUI.LEAVE_LABEL);
    EXPECT_TRUE(table().isPlaying());
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    // The stake of 500 is forfeited from 10'000.
    EXPECT_EQ(account(me).money, 9'500);
    EXPECT_FALSE(phone().device.keptAwake);
}

TEST_F(RoomCommands, BackClosesWhatCoversTheTableAndKeepsAChosenBoardStyle)
{
    watch();
    player("Fan").join(table());
    // Looks for the text before pressing, since a text that was never there would pass the second
    // check for nothing.
    const auto backCloses = [this](const std::string& text) {
        expectText(text);
        press(Key::Back);
        EXPECT_FALSE(shows(text));
    };
    tapPicture("btn_bet.png");
    tapText(MUI.CREATE_BET_LABEL);
    // The question lies over the betting pane, so the order of these two calls is the order in
    // which Back must close them.
    backCloses(MUI.YES_BUTTON_LABEL);
    backCloses(MUI.BETTING_TITLE_LABEL);

    chooseFromMenu(MUI.PREF_CHANGE_CHESS_BOARD);
    tapPicture("icon_table_001.png");
    backCloses(MUI.CHANGE_CHESS_BOARD_TITLE_LABEL);
    // Tapping the style has already chosen it. Closing the list with Back does not undo that.
    expectPicture("001/redgeneral.png");

    console("bank-answer lananh https://bank.example/pay");
    settle();
    press(Key::Back);
    settle();
    EXPECT_EQ(phone().webView.openPages, 0);

    // A swipe from the left edge brings in the information pane, where Fan's name can be tapped.
    swipe({2, 240}, {280, 240});
    tapText("Fan");
    expectPicture("icon_mute.png");
    press(Key::Back);
    EXPECT_FALSE(showsPicture("icon_mute.png"));
    // None of the presses above may have reached the room itself.
    EXPECT_TRUE(sent(TYPE.EXITS_CHINESE_CHESS_TABLE).empty());
}

TEST_F(RoomCommands, AWinnerWhoLeavesIsNotWarnedOfLosing)
{
    playAsHost();
    rival().resign();
    settle();
    press(Key::Back);
    // No question is answered in between, so one that appeared would keep the lobby from being
    // reached.
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    EXPECT_EQ(account(me).money, 10'450);
}

TEST_F(RoomCommands, TheMenusLeaveForfeitsWithoutAsking)
{
    playAsGuest();
    chooseFromMenu(MUI.PREF_LEAVE);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    EXPECT_EQ(account(me).money, 9'500);
}

TEST_F(RoomCommands, BackLeavesOnceEvenBeforeTheDetailsHaveCome)
{
    link().loseReceived(TYPE.GET_DETAILS_OF_CHINESE_CHESS_TABLE);
    host();
    press(Key::Back);
    press(Key::Back);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    // The second press comes while the first is still being carried out and must not send another
    // exit.
    EXPECT_EQ(sent(TYPE.EXITS_CHINESE_CHESS_TABLE).size(), 1U);
}

TEST_F(RoomCommands, ARefreshThatWasDueEndsWithTheRoom)
{
    host();
    rival().sitAt(table());
    rival().leave();
    settle();
    // The guest's coming and going makes a refresh due. Clearing the log leaves only those sent
    // from here on, and the 5 seconds give a leftover one time to show itself.
    link().clearLog();
    press(Key::Back);
    wait(5s);
    EXPECT_EQ(refreshes(), 0U);
}

TEST_F(RoomCommands, TheBoardStyleChangesAtOnceButNotAtATableWithoutAStake)
{
    // The same style is tapped at both tables. With a stake of 500 the pieces come from set 001,
    // without one they stay with set 003.
    for (const auto& [bet, set] : {std::pair{500, "001"}, std::pair{0, "003"}}) {
        host({.time = 10min, .bet = bet});
        chooseFromMenu(MUI.PREF_CHANGE_CHESS_BOARD);
        tapPicture("icon_table_001.png");
        tapPicture("btn_left_arrow.png");
        settle();
        expectPicture(std::string(set) + "/redgeneral.png");
        press(Key::Back);
        waitScene(SCR_CHINESE_CHESS_LOBBY);
    }
}

TEST_F(RoomCommands, TheFirstTwoRoomsShowHints)
{
    // One room counts as played already, so this is the second and last with hints, and the next
    // host() must show none.
    global().cookies.timesPlayingForGameScreen = 1;
    host();
    tap({160, 100});
    waitText(MUI.TAP_TO_CLOSE_TITLE);
    tap({160, 100});
    expectNoText(MUI.HINT_PIN);
    press(Key::Back);
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    host();
    EXPECT_FALSE(shows(MUI.HINT_PIN));
}

TEST_F(RoomCommands, AScreenshotIsPostedUnderASafeNameAndOnlyOnceItIsUploaded)
{
    const auto share = [this] {
        tapPicture("btn_capture.png");
        tapText(MUI.TOURNAMENT_CONFIRMATION_AGREE);
        wait(2s);
    };
    playAsHost();
    global().user.username = "../a b\r\nc";
    phone().sheets.choose("An");
    // Each request now fails with status 500, so the picture never gets uploaded and nothing may
    // be posted.
    link().intercept = [](const auto&) { return platform::HttpResponse{.status = 500}; };
    share();
    EXPECT_TRUE(phone().sandbox.social.posts().empty());

    link().intercept = {};
    share();
    const auto& upload = link().requests().back();
    const std::string name = upload.headers.at("filename");
    // Each dot becomes an underscore, and other unsuitable characters an underscore with their hex
    // code: "../" gives "__" and "_2F", the space "_20", and the line break "_0D_0A". No slash or
    // line break is left to alter the header or the address built from the name.
    EXPECT_TRUE(name.starts_with("___2Fa_20b_0D_0Ac_velmarind_screenshoot_1")) << name;
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(upload.body.substr(1, 3), "PNG");
    ASSERT_EQ(phone().sandbox.social.posts().size(), 1U);
    EXPECT_EQ(phone().sandbox.social.posts()[0].picture, GAME_URL + "/sharing/" + name);
    EXPECT_TRUE(boardAgrees());
}

// Rooms at a table that the server opens for a tournament round, with a start counted from the
// server's clock. The user is taken straight to the guest's scene instead of choosing a table in
// the lobby.
class RoomAtTournament : public RoomJourney {
protected:
    /// The user is the guest. Rival has not come yet.
    void arrive(engine::Duration beforeRound)
    {
        // The scene that the room returns to after the game or a cancellation.
        global().cookies.previousScence = SCR_GAME_CATEGORY;
        const auto start = server().now() + std::chrono::duration_cast<std::chrono::seconds>(beforeRound);
        visit(local_server::chess::openTournamentTable(server(), rival().account(), account(me),
                                                       {protocol::Id("m1"), start, start + 2min}),
              SCR_CHINESE_CHESS_GUEST);
        link().clearLog();
    }
};

TEST_F(RoomAtTournament, TheRoomWaitsForTheRoundAndTheOpponentThenReturnsAfterTheGame)
{
    arrive(12s);
    expectText(MUI.TOURNAMENT_GAME_WAIT_FOR_START_ROUND);
    expectText("Waiting for Rival to arrive");
    push(GROUP.CHINESE_CHESS, TYPE.HOST_JOINS_TOURNAMENT_TABLE);
    // The bare message does not count as an arrival, because Rival has not joined the table.
    EXPECT_TRUE(shows("Waiting for Rival to arrive"));

    rival().join(table());
    settle();
    EXPECT_TRUE(shows(MUI.TOURNAMENT_STATUS_BUTTON_LABEL_WAIT_FOR_ROUND_START));
    EXPECT_EQ(refreshes(), 0U);
    // The round starts 12 seconds after the arrival, so this wait passes the start, and the
    // refreshes come only around it. During the game at most one more may follow.
    wait(15s);
    EXPECT_EQ(refreshes(), 3U);
    EXPECT_EQ(phone().sound.timesPlayed("beep.mp3"), 0);

    tapText("Ready");
    settle();
    rival().start();
    settle();
    EXPECT_FALSE(shows(MUI.TOURNAMENT_GAME_WAIT_FOR_KICK_OFF));
    rivalMoves({{8, 2}, {8, 5}});
    move({{4, 1}, {5, 1}});
    wait(20s);
    EXPECT_EQ(table().version, 2);
    EXPECT_LE(refreshes(), 4U);

    rival().resign();
    settle();
    tapFinishLayer();
    waitScene(SCR_GAME_CATEGORY);
    EXPECT_EQ(sent(TYPE.EXITS_CHINESE_CHESS_TABLE).size(), 1U);
}

TEST_F(RoomAtTournament, ACancelledGameLeadsBackByItself)
{
    arrive(1min);
    local_server::chess::cancelTournamentTable(table());
    expectText(MUI.TOURNAMENT_MATCH_CANCEL);
    // Nothing is tapped here; the room has to leave by itself within the 7 seconds.
    waitScene(SCR_GAME_CATEGORY, 7s);
    EXPECT_FALSE(shows(MUI.OK_BUTTON_LABEL) || shows(MUI.DISMISS_BUTTON_LABEL));
}

using RoomPurchases = RoomJourney;

TEST_F(RoomPurchases, EachAnswerHasItsAlert)
{
    host();
    for (const auto& [command, text] : std::initializer_list<std::pair<const char*, std::string>>{
             {"card-answer lananh ok", MUI.PURCHASE_RUBY_BY_CARD_SUCCESSFULLY},
             {"card-answer lananh INCORRECT_CARD_DATA", MUI.CARD_INVALID_LABEL},
             {"bank-answer lananh PAYMENT_FAILURE", MUI.PAYMENT_FAILURE_LABEL},
             {"bank-answer lananh BANK_PAYMENT_DISABLED", MUI.BANK_PAYMENT_DISABLE_LABEL}}) {
        console(command);
        expectText(text);
        // Each alert is closed before the next command, so an old one can't cover or pass for the
        // new one.
        tapText(MUI.OK_BUTTON_LABEL);
    }
}

TEST_F(RoomPurchases, OnlyAWebAddressOpensAPaymentPage)
{
    host();
    console("bank-answer lananh file:///etc/passwd");
    settle();
    EXPECT_EQ(phone().webView.openPages, 0);
    // The same room still opens a proper address after it has turned one down.
    console("bank-answer lananh https://bank.example/pay");
    settle();
    EXPECT_EQ(phone().webView.openPages, 1);
}

TEST_F(RoomPurchases, UnderTheBuyRubyOverlayThePaymentPageOpensOnce)
{
    // A small payment scene that listens to the server and shows purchase answers, as the room
    // beneath it does. Both hear the same answer, yet one page may open.
    struct Shop : scenes::BaseScene {
        void enterScene() override { listenToServer(); }
        void serverCallback(const protocol::ServerMessage& message) override
        {
            scenes::showPurchaseAnswer(message, group());
        }
    };
    host();
    scenes::sceneManager().add<Shop>(SCR_PAYMENT);
    scenes::sceneManager().showOverlay(SCR_PAYMENT);
    console("bank-answer lananh https://bank.example/pay");
    settle();
    EXPECT_EQ(phone().webView.openPages, 1);
}

TEST_F(RoomPurchases, OnlyTheLatestCardThatIsNeitherCreditedNorRefusedBringsAWarning)
{
    host();
    scenes::startCardWatchdog({.code = "refused"});
    console("card-answer lananh WRONG_ROLE");
    // Longer than the watchdog waits, so a warning that the refusal had not called off would have
    // been sent by now.
    wait(121s);
    EXPECT_TRUE(sent(TYPE.RUBY_PURCHASE_WARNING).empty());

    scenes::startCardWatchdog({.code = "first"});
    wait(5s);
    scenes::startCardWatchdog({.code = "second"});
    // An answer about a bank payment leaves the watch over the card running.
    console("bank-answer lananh WRONG_ROLE");
    waitText(MUI.RUBY_PURCHASE_WARNING_LABEL, 121s);
    const auto warning = lastSent(TYPE.RUBY_PURCHASE_WARNING).dataAs<protocol::CardPurchase>();
    // Starting the second watch replaced the first, whose warning would have come 5 seconds
    // earlier.
    EXPECT_EQ(warning.code, "second");
    EXPECT_EQ(warning.receiver, me);
}

}  // namespace
