/*
 * Plays finished games on the local server, then checks how the client lists and replays them. The
 * server's own record serves as the reference: a test rebuilds a game from its recorded steps and
 * compares squares, notation and colours with the pictures on the screen. Games are reached by
 * their place in that record, newest first, and the client learns which one to replay from a
 * cookie set before the scene changes. Several tests hold back, drop or inject answers on the link
 * to fix the order in which they arrive.
 */
#include "local_server/chess/History.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Codecs.h"
#include "engine/Input.h"
#include "engine/ListView.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "scenes/Navigation.h"
#include "scenes/Params.h"
#include "support/Journey.h"
#include "views/chinese_chess/Objects.h"
#include "views/chinese_chess/replay/ReplayGame.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Constants;
using local_server::chess::FinishedGame;

// The time the tests expect between two steps of a running replay.
constexpr auto stepPeriod = 1200ms;
// Slack added once after the first step, so that later checks fall just after a step and not on
// its edge.
constexpr auto margin = 100ms;

class History : public Journey {
protected:
    /// The games are played before the user signs in, since the house plays them in the accounts' names.
    void play(int count, const std::string& first = "lananh", const std::string& second = "khoa")
    {
        account(first);
        account(second);
        // `play(2)` gives the console "games lananh khoa 2".
        console("games " + first + " " + second + " " + std::to_string(count));
    }

    void openList(std::optional<std::string> username = {})
    {
        scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_INFO,
                                         {.params = scenes::ScreenParams{.initialParams = {.username = username}}});
        waitScene(SCR_CHINESE_CHESS_HISTORY_INFO);
        wait(1s);
    }

    // A reference to the server's own list, not a copy. Index 0 is the newest game, so a game
    // played later moves the others down by one.
    [[nodiscard]] const std::vector<FinishedGame>& games() const
    {
        return local_server::chess::history(server()).games;
    }

    /// Counted from the newest. Nothing for a game that cannot be replayed.
    std::optional<views::chess::ReplayGame> openReplay(std::size_t game)
    {
        // The scene takes the game from this cookie, so it has to be set before the change of
        // scene.
        global().cookies.historyItemDetail = core::HistoryItem{.gameId = games()[game].summary.gameId};
        scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_DETAILS, {});
        waitScene(SCR_CHINESE_CHESS_HISTORY_DETAILS);
        wait(1s);
        // Worked out from the server's steps and not read from the screen, as seen by the
        // signed-in user. Callers that dereference the result at once rely on the game being one
        // that can be replayed.
        return views::chess::checkSteps(games()[game].steps, "lananh");
    }

    /// A tap that lets hardly any time pass, while a piece is still on its way.
    void quickTap(engine::Point at)
    {
        // Feeds the touch directly and waits 20 ms twice, so a press costs 40 ms, well under the
        // 300 ms the tests allow a piece for its move.
        engine::runtime().input().feedTouch(engine::TouchPhase::Began, at);
        wait(20ms);
        engine::runtime().input().feedTouch(engine::TouchPhase::Ended, at);
        wait(20ms);
    }

    static constexpr auto departure = "old_step_2.png";

    /// The departure mark stands where the step's move began.
    static bool marks(const views::chess::ReplayGame& game, int step)
    {
        // Before the first move there is no mark at all, which counts as not standing on the
        // square. The step has to be a move, since its squares are dereferenced; the tests number
        // moves from 2.
        if (!showsPicture(departure))
            return false;
        return standsOn(boxOfPicture(departure), game.step(step).squares->from);
    }

    // The board gives centres relative to its own origin while picture boxes are in stage
    // coordinates, hence the added offset. Less than one unit of difference on each axis counts as
    // the same place.
    static bool standsOn(const engine::Rect& picture, rules::chess::Square square)
    {
        const auto shown = picture.center();
        const auto middle = views::chess::centerOf(square) + engine::Point{ORIGIN_X, ORIGIN_Y};
        return std::abs(shown.x - middle.x) < 1 && std::abs(shown.y - middle.y) < 1;
    }

    static std::string notation(const views::chess::ReplayGame& game, int step)
    {
        return views::chess::notationOf(*game.step(step).move, game.myPlayer);
    }

    /// The rows of every list on the screen, the hidden ones' too.
    static std::vector<std::size_t> rowCounts(const engine::Group& within = engine::runtime().stage())
    {
        std::vector<std::size_t> counts;
        // Goes down through nested groups. A list adds its row count and is not searched further,
        // so its rows' own contents cannot add to the result.
        for (const auto& child : within.children()) {
            if (const auto* list = dynamic_cast<const engine::ListView*>(child.get()))
                counts.push_back(list->rowCount());
            else if (const auto* group = dynamic_cast<const engine::Group*>(child.get()))
                std::ranges::copy(rowCounts(*group), std::back_inserter(counts));
        }
        return counts;
    }

    [[nodiscard]] std::vector<int> pagesAsked(int tab) const
    {
        std::vector<int> pages;
        // The range is evaluated before the loop variable exists, so the call reaches the method;
        // inside the body the same name means the single request.
        for (const auto& sent : sent(TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES)) {
            const auto asked = sent.dataAs<protocol::chess::HistoryPageRequest>();
            if (asked.tab == tab)
                pages.push_back(asked.pageIndex);
        }
        return pages;
    }
};

TEST_F(History, SixteenGamesTakeThreePagesAndARowOpensItsGameAtTheStart)
{
    play(16);
    signIn();
    openList();
    EXPECT_EQ(pagesAsked(1), (std::vector{1, 2, 3}));
    // Hidden lists are counted as well, so exactly one list on either tab may hold the sixteen
    // rows.
    EXPECT_EQ(std::ranges::count(rowCounts(), 16U), 1);
    EXPECT_EQ(link().sent(TYPE.GET_PROFILE_OF_USER).size(), 1U);

    // Won and lost rows alike have their stakes and times in one column.
    ASSERT_GT(countText(MUI.WIN_LABEL), 0U);
    ASSERT_GT(countText(MUI.LOSE_LABEL), 0U);
    // Rounded x positions go into a set, so equal ones collapse and a size of one means a single
    // column. The two checks above make sure that both kinds of row are being compared.
    std::set<long> clocks;
    for (std::size_t row = 0; row < countPictures("icon_grey_clock.png"); ++row)
        clocks.insert(std::lround(boxOfPicture("icon_grey_clock.png", row).x));
    EXPECT_EQ(clocks.size(), 1U);

    // The newest game was Khoa's table: seen from the guest's chair, her own pieces are red and below.
    tapText("khoa");
    waitScene(SCR_CHINESE_CHESS_HISTORY_DETAILS);
    wait(1s);
    EXPECT_GT(boxOfPicture("redgeneral.png").y, HEIGHT / 2);
    EXPECT_LT(boxOfPicture("bluegeneral.png").y, HEIGHT / 2);
    EXPECT_EQ(global().cookies.historyItemDetail->gameId, games().front().summary.gameId);
}

TEST_F(History, PlayShowsAStepEachPeriodAndTheResultOnceAfterTheLastMove)
{
    play(1);
    signIn();
    const auto game = *openReplay(0);
    // The last step holds the result and no move, so the last move is one before it.
    const int lastMove = game.count() - 1;

    EXPECT_FALSE(showsPicture(departure));
    tapPicture("btn_replayplay.png");
    // Half a period shows nothing yet. The second half and the margin bring the time to 1300 ms,
    // when step 2, the first move, is in place; from there each further period adds one step.
    wait(stepPeriod / 2);
    EXPECT_FALSE(showsPicture(departure));
    wait(stepPeriod / 2 + margin);
    EXPECT_TRUE(marks(game, 2));
    wait(stepPeriod);
    EXPECT_TRUE(marks(game, 3));
    // Step 3 is already shown, so a last move of 10 would need 7 more periods, 8.4 s.
    wait(stepPeriod * (lastMove - 3));
    EXPECT_TRUE(marks(game, lastMove));
    EXPECT_EQ(countText(MUI.CLOSE_BUTTON_LABEL), 0U);
    wait(stepPeriod);
    EXPECT_EQ(countText(MUI.CLOSE_BUTTON_LABEL), 1U) << describeScreen();
    // Three idle periods would reveal a popup opened again by a timer that was still running.
    wait(3 * stepPeriod);
    EXPECT_EQ(countText(MUI.CLOSE_BUTTON_LABEL), 1U);
    EXPECT_TRUE(marks(game, lastMove));

    // The winner's row is above the loser's. The bars, behind the popup, show both names as well.
    const auto& loser = game.loser.username;
    const auto& winner = game.lastHost.username == loser ? game.lastGuest.username : game.lastHost.username;
    const auto rowOf = [](const std::string& name) {
        for (std::size_t which = 0; which < countText(name); ++which) {
            // Taken relative to the top of the game area, so that names in the upper and lower
            // bars can be skipped. A name found nowhere else gives -1, which the second check
            // below rules out for the winner.
            const double y = boxOfText(name, which).y - ORIGIN_Y;
            if (y > ACTION_BAR_HEIGHT && y < HEIGHT - ACTION_BAR_HEIGHT)
                return y;
        }
        return -1.0;
    };
    EXPECT_LT(rowOf(winner), rowOf(loser));
    EXPECT_GT(rowOf(winner), 0);

    tapText(MUI.CLOSE_BUTTON_LABEL);
    // Pressing play at the end starts over, but the last mark stays until the first period has
    // passed.
    tapPicture("btn_replayplay.png");
    EXPECT_TRUE(marks(game, lastMove));
    wait(stepPeriod + margin);
    EXPECT_TRUE(marks(game, 2));
}

TEST_F(History, ControlsWaitForTheMoveAndTimesRunPastAnHour)
{
    play(2);
    signIn();
    const auto game = *openReplay(0);  // As if each move had taken nine minutes.
    for (int step = 2; step <= 8; ++step) {
        tapPicture("btn_replaynext.png");
        tap(boxOfPicture("btn_replaynext.png").center());  // While the piece moves: ignored.
        wait(300ms);
    }
    // Seven rounds lead from the start to step 8. Had the second tap of a round counted as well,
    // the replay would have run past it.
    EXPECT_TRUE(marks(game, 8)) << describeScreen();
    EXPECT_TRUE(shows(notation(game, 8))) << describeScreen();
    // Seven moves of nine minutes make 63 minutes, which are shown as such and not carried into
    // hours.
    EXPECT_TRUE(shows("63:00")) << describeScreen();
}

TEST_F(History, TheMoveListClosesOnAFreeTapAndOpeningItLetsTheControlsAct)
{
    play(1);
    signIn();
    const auto game = *openReplay(0);
    const auto listButton = boxOfPicture("icon_replaymoves.png").center();
    tap(listButton);
    // The replay still stands at its start, so the notation of step 3 can only come from the open
    // list.
    EXPECT_TRUE(shows(notation(game, 3))) << describeScreen();
    tap(listButton - engine::Point{100, 0});  // The header, beside the button.
    wait(100ms);
    EXPECT_FALSE(shows(notation(game, 3))) << describeScreen();

    // While the piece moves, the list is opened: the next press is taken all the same.
    const auto next = boxOfPicture("btn_replaynext.png").center();
    // The first press starts step 2, and the second opens the list while the piece is moving. If
    // the third were ignored, as it is without the list, the mark would stay at step 2.
    quickTap(next);
    quickTap(listButton);
    quickTap(next);
    wait(300ms);
    EXPECT_TRUE(marks(game, 3)) << describeScreen();
}

TEST_F(History, AShareIsTakenWhileAPieceMovesAndPostedAfterItsSpinnerIsPutAway)
{
    play(1);
    signIn();
    openReplay(0);
    phone().sheets.choose("An");
    // Slowed only now, so that signing in and loading the replay are not held up.
    link().latency = 300ms;
    quickTap(boxOfPicture("btn_replaynext.png").center());
    quickTap(boxOfPicture("icon_facebook_share.png").center());
    // Two quick presses take about 80 ms, so the request has gone out while its answer is still on
    // the way. Putting the spinner away in that gap must not cancel the post.
    EXPECT_EQ(sent(TYPE.SHARE_OLD_GAME).size(), 1U);
    quickTap(engine::Point{ORIGIN_X + WIDTH / 2, ORIGIN_Y + HEIGHT / 2});  // The spinner.
    wait(1s);
    const auto& posts = phone().sandbox.social.posts();
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_TRUE(posts.front().link.ends_with("/#previous-games/" + games().front().summary.gameId.text()));
}

TEST_F(History, TheSpinnerOfAShareGoesWithItsSheet)
{
    play(1);
    signIn();
    openReplay(0);
    phone().sheets.choose("An");
    tapPicture("icon_facebook_share.png");
    wait(1s);
    ASSERT_EQ(phone().sandbox.social.posts().size(), 1U);
    // The post is already made, yet the spinner stays: it is the closing of the sheet that takes
    // it away.
    EXPECT_TRUE(showsPicture("icon_loading.png"));

    phone().sheets.choose("Close");
    wait(100ms);
    EXPECT_FALSE(showsPicture("icon_loading.png"));
}

TEST_F(History, StepsWithoutTheStartTakeItFromTheList)
{
    play(2);  // As if each move had taken nine minutes.
    signIn();
    const auto& game = games().front();
    // A copy, so that removing the start leaves the server's record as it was.
    auto steps = game.steps;
    steps.front().startAt.reset();
    const auto open = [&](std::optional<std::string> startAt) {
        // The loss is arranged before the scene opens, so that the server's own answer never
        // arrives. The altered steps are injected only once the scene is there to take them.
        link().loseReceived(TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME);
        global().cookies.historyItemDetail = core::HistoryItem{.gameId = game.summary.gameId, .startAt = startAt};
        scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_DETAILS, {});
        waitScene(SCR_CHINESE_CHESS_HISTORY_DETAILS);
        link().inject({GROUP.CHINESE_CHESS,
                       TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME,
                       CODE.SUCCESSFUL_REQUEST,
                       {},
                       {},
                       base::toJson(protocol::chess::StepsAnswer{"json", steps})});
        wait(1s);
    };
    // With the start from the list the nine minutes of a move can be worked out. With a start in
    // neither place the clock shows 05:00 instead.
    open(game.summary.startAt);
    EXPECT_TRUE(shows("09:00")) << describeScreen();
    open({});
    EXPECT_TRUE(shows("05:00")) << describeScreen();
}

TEST_F(History, AFaceDownGameComesAsAFileAndABrokenOneLeadsBackToTheList)
{
    play(3, "khoa", "lananh");
    signIn();
    // Index 2 is the oldest of the three, a face-down game that can be replayed; index 0, opened
    // at the end, is the broken one.
    openReplay(2);
    // Counts over the whole test, so the second file brings the number to 2.
    const auto fetched = [this] {
        return std::ranges::count_if(link().requests(), [](const platform::HttpRequest& request) {
            return request.url.find("/history/") != std::string::npos;
        });
    };
    EXPECT_EQ(fetched(), 1);
    EXPECT_GT(boxOfPicture("redgeneral.png").y, boxOfPicture("bluegeneral.png").y);
    EXPECT_GT(countPictures("redhidden.png"), 0U);

    // The first piece turned over lands in its mover's colour: red for the user's own.
    const auto game = *views::chess::checkSteps(games()[2].steps, "lananh");
    int reveal = 2;
    while (reveal < game.count() && !game.step(reveal).revealed)
        ++reveal;
    // A search that finds nothing stops at `count()`, so this also guards the access to the step's
    // squares below.
    ASSERT_LT(reveal, game.count());
    for (int step = 2; step <= reveal; ++step) {
        tapPicture("btn_replaynext.png");
        wait(300ms);
    }
    const auto [from, to] = *game.step(reveal).squares;
    // A piece face down does not show whose it is, so the mover is found from the side on the
    // departure square before the move, then from the seat that side has.
    const auto mover = game.viewpoint().seatOf(game.positionBefore(reveal)[from]->side);
    const auto colour = mover == game.myPlayer ? views::chess::Artwork::Red : views::chess::Artwork::Blue;
    const auto name = views::chess::pictureName(colour, game.step(reveal).revealed);
    bool landed = false;
    // Several pieces can share one picture, so it is enough that one of them stands on the target
    // square.
    for (std::size_t which = 0; which < countPictures(name); ++which)
        landed = landed || standsOn(boxOfPicture(name, which), to);
    EXPECT_TRUE(landed) << name << " " << describeScreen();

    // The first capture is in the left pane, in its owner's colour.
    int capture = 2;
    while (capture < game.count() && game.capturedAt(capture).empty())
        ++capture;
    ASSERT_LT(capture, game.count());
    // Goes on from where the screen stands. If the reveal was step 4 and the capture step 7, it
    // presses three times; if the capture came at step 3, it presses not at all and the screen
    // stays at 4, hence the larger of the two below.
    for (int step = reveal + 1; step <= capture; ++step) {
        tapPicture("btn_replaynext.png");
        wait(300ms);
    }
    const auto taken = game.capturedAt(std::max(capture, reveal)).front();
    const auto takenName = views::chess::pictureName(
        taken.owner == game.myPlayer ? views::chess::Artwork::Red : views::chess::Artwork::Blue, taken.kind);
    // The same picture may also stand on the board, so being shown is not enough: only one within
    // 30 units of the left edge belongs to the pane, which is still closed here.
    EXPECT_FALSE(showsPicture(takenName) && boxOfPicture(takenName).x < ORIGIN_X + 30) << describeScreen();
    swipe({ORIGIN_X + 10, ORIGIN_Y + HEIGHT / 2}, {ORIGIN_X + 250, ORIGIN_Y + HEIGHT / 2});
    wait(300ms);
    ASSERT_TRUE(showsPicture(takenName)) << takenName;
    EXPECT_LT(boxOfPicture(takenName).x, ORIGIN_X + 30);

    // The file is fetched for this game too, and only its contents turn out to be unusable. The
    // message's button then leads back to the list.
    openReplay(0);
    EXPECT_EQ(fetched(), 2);
    tapText(MUI.OK_BUTTON_LABEL);
    waitScene(SCR_CHINESE_CHESS_HISTORY_INFO);
}

TEST_F(History, AStepFileThatComesAfterTheReplayIsLeftBuildsNothing)
{
    play(1);  // Face-down: its steps come as a file.
    signIn();
    // Holds the file back for 300 ms. The test waits until its request is out and leaves before
    // the answer, which then arrives during the last second, in the lobby.
    link().latency = 300ms;
    global().cookies.historyItemDetail = core::HistoryItem{.gameId = games().front().summary.gameId};
    scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_DETAILS, {});
    waitScene(SCR_CHINESE_CHESS_HISTORY_DETAILS);
    waitUntil([this] {
        return std::ranges::any_of(link().requests(), [](const platform::HttpRequest& request) {
            return request.url.find("/history/") != std::string::npos;
        });
    });
    scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_LOBBY, {});
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    wait(1s);
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_LOBBY);
    EXPECT_FALSE(showsPicture("redgeneral.png")) << describeScreen();
}

TEST_F(History, ARefusedStepFileNeverFetchesAnotherAddress)
{
    signIn();
    // No game was played here, so the only usable-looking steps are the injected ones, whose file
    // lies at an address the client must not ask.
    global().cookies.historyItemDetail = core::HistoryItem{.gameId = protocol::Id("game-1")};
    scenes::sceneManager().gotoScene(SCR_CHINESE_CHESS_HISTORY_DETAILS, {});
    waitScene(SCR_CHINESE_CHESS_HISTORY_DETAILS);
    link().inject({GROUP.CHINESE_CHESS,
                   TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME,
                   CODE.SUCCESSFUL_REQUEST,
                   {},
                   {},
                   *base::Json::parse(R"({"responseType": "file", "dataUrl": "http://elsewhere.example/x.json"})")});
    expectText(MUI.REPLAY_GAME_SHARE_ERROR_DONT_HAVE_ENOUGH_DATA);
    EXPECT_TRUE(std::ranges::none_of(link().requests(), [](const platform::HttpRequest& request) {
        return request.url.find("elsewhere") != std::string::npos;
    }));
}

TEST_F(History, TheSecondTabIsForVipPlusAndShowsOnlyTheLatestChoice)
{
    play(16);
    // Played last, so these two are at indexes 0 and 1, while the oldest game, at the back, is one
    // of the first pair's.
    play(2, "khanh", "minh");
    account("hoang");
    signIn();
    openList();
    tapText(MUI.TAB2_LABEL);
    expectText(MUI.UPGRADE_LABEL);

    account("lananh").type = GAME_DATA.VIP2;
    // The new type reaches the client only with another sign-in.
    signIn();
    openList();
    tapText(MUI.TAB2_LABEL);
    fill(MUI.SEARCH_USER_NAME_HISTORY, "kho");
    pressReturn();
    tapText("khoa");
    wait(2s);
    EXPECT_EQ(pagesAsked(2), (std::vector{1, 2, 3}));
    EXPECT_TRUE(shows("lananh")) << describeScreen();

    // A page of Khoa's is still on its way when Khanh is chosen.
    fill("kho", "kh");
    pressReturn();
    tapText("khanh");
    // Brings a page with the signed-in user's oldest game after the choice has changed. If it were
    // added to the new list, her name would appear there.
    link().inject({GROUP.CHINESE_CHESS,
                   TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES,
                   CODE.SUCCESSFUL_REQUEST,
                   sent(TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES).back().tag,
                   {},
                   base::toJson(protocol::chess::HistoryPage{std::vector{games().back().summary}, 2})});
    wait(2s);
    EXPECT_TRUE(shows("minh")) << describeScreen();
    EXPECT_FALSE(shows("lananh")) << describeScreen();

    // Khoa's first page is still on its way when Khanh is chosen from the same results.
    fill("kh", "kh");
    pressReturn();
    // The real answer is dropped, so the first choice's page can arrive only by injection, after
    // the second choice.
    link().loseReceived(TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES);
    tapText("khoa");
    wait(600ms);
    // Kept before the next tap, whose own request would become the last one sent and carry another
    // tag.
    const auto khoas = sent(TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES).back().tag;
    tapText("khanh");
    link().inject({GROUP.CHINESE_CHESS,
                   TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES,
                   CODE.SUCCESSFUL_REQUEST,
                   khoas,
                   {},
                   base::toJson(protocol::chess::HistoryPage{std::vector{games().back().summary}, 2})});
    // Looks twice: at once, when the late page could have filled the empty list, and again after
    // the second choice's own page has come.
    wait(100ms);
    EXPECT_FALSE(shows("lananh")) << describeScreen();
    wait(2s);
    EXPECT_TRUE(shows("minh")) << describeScreen();
    EXPECT_FALSE(shows("lananh")) << describeScreen();

    // The results are Khanh's: of his two games with Minh, each won one.
    const auto& newest = games()[0].summary;
    // Both labels are looked up next, so one game has to be won and the other lost.
    ASSERT_NE(newest.winnerUsername, games()[1].summary.winnerUsername);
    // Compares two truth values: if the chosen player won the newest game, the win stands above
    // the loss, otherwise below it.
    EXPECT_EQ(boxOfText(MUI.WIN_LABEL).y < boxOfText(MUI.LOSE_LABEL).y, newest.winnerUsername == "khanh");

    fill("kh", "hoa");
    pressReturn();
    // This account exists but has played no game, which gives a message in place of the list.
    tapText("hoang");
    expectText(MUI.NO_HISTORY_GAME);
}

TEST_F(History, BackLeadsToNoStaleScreenAndALogOffElsewhereEndsTheSession)
{
    play(1);
    account("lananh").type = GAME_DATA.VIP1;
    signIn();
    // Left as a tournament's replay leaves it, naming a screen that exists; home forgets it.
    global().cookies.previousScence = SCR_CHINESE_CHESS_HISTORY_INFO;
    scenes::sceneManager().gotoScene(SCR_GAME_CATEGORY, {});
    waitScene(SCR_GAME_CATEGORY);
    wait(200ms);
    // Brings in the side menu that holds the entry for the history.
    swipe({310, 100}, {150, 100});
    tapText(MUI.PREF_VIEW_HISTORY_GAME_LABEL);
    waitScene(SCR_CHINESE_CHESS_HISTORY_INFO);
    EXPECT_FALSE(global().cookies.previousScence);
    tapPicture("btn_left_arrow.png");
    waitScene(SCR_CHINESE_CHESS_LOBBY);

    // Set after leaving home, which would have emptied it. The list's back button still leads to
    // the lobby and not to the scene named here.
    global().cookies.previousScence = SCR_CHINESE_CHESS_HOST;
    openList();
    tapPicture("btn_left_arrow.png");
    waitScene(SCR_CHINESE_CHESS_LOBBY);

    // As a tournament's replay leaves it: its exit leads there once, and home forgets it, also after a restart.
    global().cookies.previousScence = SCR_CHINESE_CHESS_LOBBY;
    openReplay(0);
    tapPicture("btn_leave_hl.png");
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    EXPECT_FALSE(global().cookies.previousScence);
    global().cookies.previousScence = SCR_CHINESE_CHESS_LOBBY;
    restart();
    waitScene(SCR_GAME_CATEGORY);
    EXPECT_FALSE(global().cookies.previousScence);

    openList();
    const auto credentials = base::Json::object({{"username", "lananh"}, {"hashedPassword", engine::md5Hex(password)}});
    // Signs the same account in straight at the server, past the client's own link, as a second
    // device would. The open session then ends at the login scene.
    server().serve(
        {"POST", "/api",
         protocol::Envelope{.group = GROUP.USER, .type = TYPE.AUTHENTICATE_USER, .data = credentials}.encode()});
    waitScene(SCR_LOGIN);
}

TEST_F(History, AReplayLeavesTheStoredLevelAsItIs)
{
    // The game is played at level 3 and the account raised to 9 before the sign-in, so a replay
    // that wrote the level of its time into the user would show here as 3.
    account("lananh").chess.level = 3;
    play(1);
    account("lananh").chess.level = 9;
    signIn();
    openReplay(0);
    ASSERT_TRUE(global().user.levels);
    EXPECT_EQ(global().user.levels->front().level, 9);
}

}  // namespace
