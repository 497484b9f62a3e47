/*
 * Plays the page of a single tournament: registration, the running round with its countdown and
 * pairings, the user's own game, and the podium, standings and replays of a finished one. Some
 * tests use the tournaments of the local server as they are. Others call open, which shows the
 * page first and then pushes a detail built by running or finished over the server's answer. What
 * the page does is checked on the screen and in the sent requests, so the log is cleared before
 * the part that is counted.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Assets.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "local_server/Features.h"
#include "local_server/chess/Tables.h"
#include "local_server/chess/TournamentTables.h"
#include "protocol/TournamentStates.h"
#include "protocol/Tournaments.h"
#include "scenes/Navigation.h"
#include "support/Journey.h"
#include "views/chinese_chess/Objects.h"

#include <algorithm>

namespace {

using namespace Constants;
using base::Json;
using protocol::TournamentMatch;
using protocol::TournamentMatchStatus;

const char* const riverOpen = "river-open";
const char* const lanternMasters = "lantern-masters";

protocol::MatchPlayer player(const char* name)
{
    return {name, "005"};
}

// An empty second name makes a bye: there is no second player and the result is set at once. The
// name is tested by its first character, so it must not be null.
TournamentMatch pairing(const char* id, int round, const char* first, const char* second, TournamentMatchStatus status)
{
    TournamentMatch match{.id = protocol::Id(Json(id)),
                          .roundIndex = round,
                          .firstPlayerUsername = first,
                          .secondPlayerUsername = second,
                          .firstPlayer = player(first),
                          .status = static_cast<int>(status)};
    if (*second)
        match.secondPlayer = player(second);
    else
        match.result = static_cast<int>(protocol::TournamentMatchResult::BYE);
    return match;
}

/// Round 2 of 5, begun two minutes ago with a kick-off window of five: the user plays second against a house player.
protocol::TournamentDetail running()
{
    using enum TournamentMatchStatus;
    return {.id = protocol::Id(Json(riverOpen)),
            .names = {.name = "River Open"},
            .status = static_cast<int>(protocol::TournamentStatus::INPROGRESS),
            .totalRound = 5,
            .currentRoundIndex = 2,
            .registers = {{"lananh", "003", 3}, {"kythu1", "005", 4}},
            .roundWaitingTime = 300,
            .listRounds = std::vector<protocol::TournamentRound>{{.status = 2},
                                                                 {.status = 1,
                                                                  .beginningTime = "2026-03-01T09:28:00.000Z",
                                                                  .plannedEndTime = "2026-03-01T09:58:00.000Z",
                                                                  .currentTimeFromServer = "2026-03-01T09:30:00.000Z"}},
            .currentMatches = std::vector{pairing("own", 2, "kythu1", "lananh", WAITING_FOR_PLAYER),
                                          pairing("others", 2, "kythu2", "kythu3", PLAYING),
                                          pairing("bye", 2, "kythu4", "", FINISHED)},
            .conversationId = "river-chat"};
}

// A finished tournament with the given number of ranked players, scored 4, 3 and 2. There are
// three names, so at most 3 may be asked for; 0 leaves the ranks empty.
protocol::TournamentDetail finished(std::size_t finishers)
{
    protocol::TournamentDetail detail{.id = protocol::Id(Json(lanternMasters)),
                                      .names = {.name = "Lantern Masters"},
                                      .status = static_cast<int>(protocol::TournamentStatus::FINISHED),
                                      .totalRound = 5,
                                      .currentRoundIndex = 5};
    const char* const names[] = {"kythu1", "kythu2", "kythu3"};
    for (std::size_t place = 0; place < finishers; ++place)
        detail.latestRanks.push_back({.username = names[place], .user = {.avatar = "007"}, .score = 4.0 - place});
    return detail;
}

/// Reads the countdown's digits as "MM:SS".
std::string countdown()
{
    std::vector<std::pair<double, std::string>> digits;
    const drive::Sight sight;
    for (const auto& seen : sight.all())
        if (seen.isText() && seen.label.size() == 1 && std::isdigit(seen.label[0]) && seen.box.y < 150)
            digits.emplace_back(seen.box.x, seen.label);
    // Sorted by x, because the labels need not come in reading order.
    std::ranges::sort(digits);
    std::string shown;
    for (const auto& [x, digit] : digits)
        shown += (shown.size() == 2 ? ":" : "") + digit;
    return shown;
}

/// The labels in the dark ink of the golden button of an alert.
std::vector<std::string> standingOut()
{
    std::vector<std::string> labels;
    const drive::Sight sight;
    for (const auto* seen : sight.texts())
        if (const auto* text = dynamic_cast<const engine::Text*>(seen->object);
            text && text->color() == engine::palette::lacquer)
            labels.push_back(seen->label);
    return labels;
}

class TournamentPage : public Journey {
protected:
    TournamentPage() : Journey({.language = core::Language::English}) {}

    void SetUp() override
    {
        signIn("lananh");
        wait(5s);  // The greeting leaves the message bar.
    }

    // Shows the page of a tournament that the server knows, then replaces its content with the
    // given detail.
    void open(const char* id, const protocol::TournamentDetail& shown)
    {
        global().cookies.selectedTournament = local_server::findTournament(server(), id);
        scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
        waitScene(SCR_TOURNAMENT_DETAILS);
        wait(1s);
        // Cleared after the page has made its own request, so callers count from zero. The push
        // comes later still, or the server's answer could overwrite it.
        link().clearLog();
        push(GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_DETAIL, shown);
        // Enough for the push to be shown, yet short enough that the countdown has not moved on
        // from its first value.
        wait(50ms);
    }

    /// Registers for the waiting tournament, has it start and enters the user's first game from its page.
    local_server::chess::Table& enterOwnGame()
    {
        global().cookies.selectedTournament = local_server::findTournament(server(), "spring-cup");
        scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
        waitScene(SCR_TOURNAMENT_DETAILS);
        wait(1s);
        tapText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
        tapText(MUI.TOURNAMENT_CONFIRMATION_AGREE);
        wait(1s);
        // Takes away what the registration left lying over the page, which would otherwise catch
        // the later taps.
        scenes::sceneManager().hideOverlay();
        wait(1s);

        console("tournament-start spring-cup");
        wait(1s);
        expectText("Round 1 - Playing");
        expectText(MUI.TOURNAMMENT_DETAILS_TAB_PAIRS);
        link().clearLog();
        wait(9s);
        EXPECT_EQ(sent(TYPE.GET_TOURNAMENT_DETAIL).size(), 0U);  // no more polling once it runs

        tapText(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_ENTER_MATCH);
        waitScene(SCR_CHINESE_CHESS_HOST);
        // The table is found by the id the client asked to join. The reference handed back belongs
        // to the server and is good only while that table exists.
        auto* table = local_server::chess::tables(server()).find(
            base::fromJson<protocol::Id>(lastSent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE).data["tableId"]));
        // An exception and not an ASSERT, because those macros return without a value and this
        // function has to return a table.
        if (!table)
            throw std::runtime_error("no table was joined");
        return *table;
    }
};

TEST_F(TournamentPage, TheAgreeingButtonOfTheRegistrationQuestionStandsOutInEveryLanguage)
{
    for (const auto language : {core::Language::Vietnamese, core::Language::English, core::Language::Chinese}) {
        Util::setLanguage(language);
        // Goes by way of the lobby, so that the page is entered afresh after the change of
        // language.
        scenes::sceneManager().gotoScene(SCR_TOURNAMENT_LOBBY, {});
        waitScene(SCR_TOURNAMENT_LOBBY);
        global().cookies.selectedTournament = local_server::findTournament(server(), "spring-cup");
        scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
        waitScene(SCR_TOURNAMENT_DETAILS);
        wait(1s);
        tapText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
        // Exactly one label may have this colour; if the declining button had it too, the list
        // would hold two.
        EXPECT_EQ(standingOut(), std::vector{MUI.TOURNAMENT_CONFIRMATION_AGREE}) << core::codeOf(language);
        // Declines each time, so no registration may have been sent after all three languages.
        tapText(MUI.TOURNAMENT_CONFIRMATION_DONT_AGREE);
    }
    wait(1s);
    EXPECT_TRUE(sent(TYPE.REGISTER_TOURNAMENT).empty());
}

TEST_F(TournamentPage, ARunningOneShowsItsRoundCountsDownByTheServersClockAndSeatsTheUserAsHost)
{
    open(riverOpen, running());
    expectText("Round 2 - Playing");
    expectText("kythu3");
    // The round began at 09:28:00 and may be entered for 300 seconds. At the server's 09:30:00,
    // 120 of them are gone and 180 are left. The server's time comes with the detail, so the
    // device's clock does not matter.
    EXPECT_EQ(countdown(), "03:00");

    tapText(MUI.TOURNAMMENT_DETAILS_TAB_LABEL_INFO);
    wait(30s);
    expectText("River Open");
    tapText("Round 2 - Playing");  // only switches back to the round tab
    // 30 seconds later 150 are left: the countdown ran on while the other tab was shown.
    EXPECT_EQ(countdown(), "02:30");
    EXPECT_EQ(sent(TYPE.GET_TOURNAMENT_DETAIL).size(), 0U);  // not polled while it runs
    EXPECT_EQ(sent(TYPE.GET_TOURNAMENT_ROUND_DETAIL).size(), 0U);

    tapText(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_ENTER_MATCH);
    ASSERT_EQ(sent(TYPE.JOIN_TOURNAMENT_MATCH).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.JOIN_TOURNAMENT_MATCH).data, Json::object({{"tournamentId", riverOpen},
                                                                       {"roundIndex", 2},
                                                                       {"matchId", "own"},
                                                                       {"firstPlayer", "kythu1"},
                                                                       {"secondPlayer", "lananh"}}));

    // A copy, since the detail it comes from lasts only until the end of this statement.
    auto seated = running().currentMatches->front();
    // Plays the server's answer: the same pairing, now with a table, which the client must go on
    // to join by itself.
    seated.chineseChessTableId = protocol::Id(Json("t-own"));
    push(GROUP.CHINESE_CHESS, TYPE.JOIN_TOURNAMENT_MATCH, protocol::JoinMatchAnswer{seated});
    wait(50ms);
    ASSERT_EQ(sent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.USER_JOINS_CHINESE_CHESS_TABLE).data["tableId"], Json("t-own"));
    // The game screen returns to the scene kept here, so the page must be noted before it is left.
    EXPECT_EQ(global().cookies.previousScence, SCR_TOURNAMENT_DETAILS);
}

/// The shown text that begins so, or "".
std::string textStarting(std::string_view start)
{
    for (const auto& text : drive::Driver::texts())
        if (text.starts_with(start))
            return text;
    return {};
}

TEST_F(TournamentPage, TheStartLeadsToRoundOneWhoseGreenButtonSeatsTheUserAsHostAgainstTheHouseAndBack)
{
    auto& table = enterOwnGame();
    // The house player is named first in the pairing and the user second. The name is needed below
    // to make that player resign.
    const auto opponent = lastSent(TYPE.JOIN_TOURNAMENT_MATCH).data["firstPlayer"].asString().value_or("");
    EXPECT_TRUE(opponent.starts_with("kythu")) << opponent;
    wait(3s);  // the house player comes and gets ready
    const std::string label(MUI.TOURNAMENT_START_BUTTON_LABEL);
    // The label has a place for a value, so only the part before "%s" can be looked for. Without
    // one, find gives npos and the whole label is used.
    const auto start = textStarting(label.substr(0, label.find("%s")));
    ASSERT_FALSE(start.empty()) << describeScreen();
    tapText(start);
    wait(2s);
    // The opponent gives up, which makes the user the winner without a move being played.
    console("resign " + std::to_string(table.number) + " " + opponent);
    wait(2s);
    tapText(MUI.CLOSE_BUTTON_LABEL);
    tap(views::chess::centerOf({1, 5}));  // the finished game's layer
    waitScene(SCR_TOURNAMENT_DETAILS, 10s);
    wait(2s);
    const drive::Sight sight;
    // The win has to stand in the user's own row, so it is matched by height: less than 25 between
    // the centres.
    const double own = boxOfText("lananh").center().y;
    EXPECT_TRUE(std::ranges::any_of(sight.all(), [own](const drive::Sighting& seen) {
        return seen.label == MUI.TOURNAMENT_MATCH_STATUS_LABEL_WIN && std::abs(seen.box.center().y - own) < 25;
    })) << describeScreen();
}

TEST_F(TournamentPage, AGameThatTheServerCancelsLeadsBackToThePageOnce)
{
    auto& table = enterOwnGame();
    local_server::chess::cancelTournamentTable(table);
    expectText(MUI.TOURNAMENT_MATCH_CANCEL);
    // The message stays readable for a while: the table is still shown after 4 seconds and must be
    // left within the next 3.
    wait(4s);
    EXPECT_EQ(scene(), SCR_CHINESE_CHESS_HOST);
    waitScene(SCR_TOURNAMENT_DETAILS, 3s);
    // Long enough for a second return or a new entry to show itself; the single join request below
    // rules out the latter.
    wait(10s);
    EXPECT_EQ(scene(), SCR_TOURNAMENT_DETAILS);
    EXPECT_EQ(sent(TYPE.JOIN_TOURNAMENT_MATCH).size(), 1U);
}

// A tap on a bye has no game to open, while a pairing of two others is joined by its own match id.
// The same row is then tapped again after a swipe and after a changed detail.
TEST_F(TournamentPage, APairingOfOthersIsWatchedAndAByeDoesNothing)
{
    open(riverOpen, running());
    tapText("kythu4");
    wait(1s);
    EXPECT_EQ(sent(TYPE.JOIN_TOURNAMENT_MATCH).size(), 0U);

    // A swipe along a row uncovers a pane and joins nothing; a tap then only closes it.
    const auto row = boxOfText("kythu3").center();
    swipe(row, row + engine::Point{-80, 0});
    wait(1s);
    expectText(MUI.TOURNAMMENT_LABEL_PARTICIPANTS);
    tap({40, row.y});
    wait(1s);
    EXPECT_EQ(sent(TYPE.JOIN_TOURNAMENT_MATCH).size(), 0U);
    tapText("kythu3");
    ASSERT_EQ(sent(TYPE.JOIN_TOURNAMENT_MATCH).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.JOIN_TOURNAMENT_MATCH).data["matchId"], Json("others"));

    // A participant more rebuilds the pane, which stays aside and leaves the rows their taps.
    auto joined = running();
    // A third entry in the list of participants is what makes the page build that pane again.
    joined.registers.push_back({"kythu6", "005", 2});
    push(GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_DETAIL, joined);
    wait(50ms);
    tapText("kythu3");
    EXPECT_EQ(sent(TYPE.JOIN_TOURNAMENT_MATCH).size(), 2U);

    // A detail of another tournament changes nothing.
    auto other = running();
    other.id = protocol::Id(Json("spring-cup"));
    // Were this detail taken for the shown one, the rows would go and the last check would miss
    // kythu3.
    other.currentMatches->clear();
    push(GROUP.CHINESE_CHESS, TYPE.GET_TOURNAMENT_DETAIL, other);
    wait(50ms);
    expectText("kythu3");
}

TEST_F(TournamentPage, AFinishedOneShowsItsPodiumItsLastRoundItsStandingsAndItsReplays)
{
    global().cookies.selectedTournament = local_server::findTournament(server(), lanternMasters);
    // Cleared before the page opens, unlike in open, because here the page's own request for the
    // last round is what is counted.
    link().clearLog();
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    waitScene(SCR_TOURNAMENT_DETAILS);
    wait(1s);
    for (const char* place : {"tournament_result_1.png", "tournament_result_2.png", "tournament_result_3.png"})
        expectPicture(place);
    ASSERT_EQ(sent(TYPE.GET_TOURNAMENT_ROUND_DETAIL).size(), 1U);  // answered while the information shows
    EXPECT_EQ(lastSent(TYPE.GET_TOURNAMENT_ROUND_DETAIL).data["roundIndex"], Json(5));

    tapText(MUI.TOURNAMMENT_DETAILS_TAB_SEE_RESULT_DETAIL);
    wait(1s);
    expectText("Round 5 of 5");
    const double row = boxOfText("1", 1).center().y;
    swipe({180, row}, {140, row});
    wait(1s);
    expectText(MUI.TOURNAMENT_RESULT_PANEL_COLOR);
    tapPicture("btn_close.png");
    wait(1s);
    expectNoText("Round 5 of 5");

    tapText(MUI.TOURNAMMENT_DETAILS_TAB_SHARE_RESULT);
    EXPECT_EQ(lastSent(TYPE.SHARE_TOURNAMENT_RESULT).data,
              Json::object({{"tournamentId", lanternMasters}, {"language", "en"}}));
    wait(200ms);
    // Sharing waits for this choice; until it is made there is no post to look at.
    phone().sheets.choose("An");  // the account to sign in to the social network with
    wait(200ms);
    const auto& posts = phone().sandbox.social.posts();
    ASSERT_EQ(posts.size(), 1U);
    EXPECT_EQ(posts[0].link, "http://localhost:8080/#tournaments/lantern-masters");
    EXPECT_EQ(posts[0].title, "Lantern Masters");
    EXPECT_EQ(posts[0].description, MUI.TOURNAMENT_GAME_SHARING_RESULT);
    EXPECT_EQ(posts[0].picture, "http://localhost:8080/sharing/tournament-lantern-masters.png");

    tapText("Round 5 - Finished");
    wait(1s);
    EXPECT_EQ(sent(TYPE.GET_TOURNAMENT_ROUND_DETAIL).size(), 1U);  // the pairings were kept
    expectText(MUI.TOURNAMENT_MATCH_STATUS_LABEL_WIN);

    const drive::Sight sight;
    // An iterator into what sight holds, so sight has to stay until the tap has used it.
    const auto won =
        std::ranges::find(sight.all(), std::string(MUI.TOURNAMENT_MATCH_STATUS_LABEL_WIN), &drive::Sighting::label);
    ASSERT_NE(won, sight.all().end());
    tap(won->box.center());
    waitScene(SCR_CHINESE_CHESS_HISTORY_DETAILS);
    ASSERT_TRUE(global().cookies.historyItemDetail);
    wait(2s);
    // Leaving the replay leads back to the tournament, not to a list of past games.
    tapPicture("btn_leave_hl.png");
    waitScene(SCR_TOURNAMENT_DETAILS);
}

TEST_F(TournamentPage, APodiumOfFewerThanThreeShowsWhoFinished)
{
    // With two finishers the second place is shown and the third is left out, without the page
    // failing on the missing rank.
    open(lanternMasters, finished(2));
    expectPicture("tournament_result_2.png");
    EXPECT_FALSE(showsPicture("tournament_result_3.png"));
    expectText("kythu2");
}

TEST_F(TournamentPage, EntrantsWhoseNamesBeginAlikeAreToldApartInTheParticipantsAndTheStandings)
{
    global().cookies.selectedTournament = local_server::findTournament(server(), riverOpen);
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    waitScene(SCR_TOURNAMENT_DETAILS);
    wait(1s);
    const auto showsEveryEntrant = [] {
        const auto shown = texts();
        for (int entrant = 1; entrant <= 8; ++entrant) {
            // The whole name must be a label. A name cut off after its common beginning would
            // leave the eight entrants looking the same and is not counted.
            if (std::ranges::count(shown, "bachma" + std::to_string(entrant)) == 0)
                return false;
        }
        return true;
    };
    // A swipe to the left uncovers the participants at the right. The tap near the left edge
    // closes them again before the swipe to the right uncovers the standings.
    swipe({318, 240}, {70, 240});
    wait(1s);
    EXPECT_TRUE(showsEveryEntrant()) << describeScreen();
    tap({40, 240});
    wait(1s);
    swipe({2, 240}, {250, 240});
    wait(1s);
    EXPECT_TRUE(showsEveryEntrant()) << describeScreen();
}

TEST_F(TournamentPage, BackWithAPaneOpenOnlyRecentresAndTheNextLeavesThePageAndItsChatOnce)
{
    open(riverOpen, running());
    swipe({318, 240}, {70, 240});
    wait(1s);
    expectText(MUI.TOURNAMMENT_LABEL_PARTICIPANTS);
    // The first press only brings the page back to the middle, so neither the page nor its chat
    // may be reported as left.
    tapPicture("exit.png");
    wait(1s);
    EXPECT_EQ(scene(), SCR_TOURNAMENT_DETAILS);
    EXPECT_EQ(sent(TYPE.LEAVE_TOURNAMENT_PAGE).size(), 0U);
    EXPECT_EQ(sent(TYPE.LEAVE_CONVERSATION).size(), 0U);

    tapPicture("exit.png");
    waitScene(SCR_TOURNAMENT_LOBBY);
    ASSERT_EQ(sent(TYPE.LEAVE_TOURNAMENT_PAGE).size(), 1U);
    EXPECT_TRUE(lastSent(TYPE.LEAVE_TOURNAMENT_PAGE).data.isNull());
    ASSERT_EQ(sent(TYPE.LEAVE_CONVERSATION).size(), 1U);
    // The id is the one that the pushed detail carried; leaving the page is a separate message
    // without data.
    EXPECT_EQ(lastSent(TYPE.LEAVE_CONVERSATION).data, Json::object({{"conversationId", "river-chat"}}));
}

TEST_F(TournamentPage, TheAppsReturnAndAReconnectionAskForTheShownTournamentAgain)
{
    open(riverOpen, running());
    // The page may have missed changes while the app was away, so it asks once on its return.
    suspend();
    resume();
    wait(50ms);
    ASSERT_EQ(sent(TYPE.GET_TOURNAMENT_DETAIL).size(), 1U);
    EXPECT_EQ(lastSent(TYPE.GET_TOURNAMENT_DETAIL).data, Json::object({{"tournamentId", riverOpen}}));

    // Before any answer too: the first request may have been lost with its socket.
    global().cookies.selectedTournament = protocol::TournamentRef{protocol::Id(Json("no-such-cup")), "No Such Cup"};
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_DETAILS, {});
    waitScene(SCR_TOURNAMENT_DETAILS);
    wait(1s);
    link().clearLog();
    link().cut();
    // The time allowed covers noticing the cut and connecting again, after which the page must ask
    // by itself.
    waitUntil([&] { return !sent(TYPE.GET_TOURNAMENT_DETAIL).empty(); }, 30s);
    EXPECT_EQ(lastSent(TYPE.GET_TOURNAMENT_DETAIL).data, Json::object({{"tournamentId", "no-such-cup"}}));
}

TEST_F(TournamentPage, ARowTappedWhileAnotherRoundComesActsOnNoPairing)
{
    open(riverOpen, running());
    tapText("Round 2 - Playing");
    tapText("Round 1 - Finished");
    expectText("bachma3");

    // The second round's pairings are at hand, but until its answer the first round's rows stand.
    console("mute lananh");
    tapText("Round 1 - Finished");
    tapText("Round 2 - Playing");
    wait(500ms);
    // Makes sure that the old rows still stand; otherwise the tap would prove nothing.
    ASSERT_TRUE(shows("bachma3"));
    tapText("bachma3");
    wait(1s);
    // The tapped row has the same position as that pairing of round 2. Taking the pairing by
    // position from the new round would join a game that the user does not see.
    EXPECT_TRUE(sent(TYPE.JOIN_TOURNAMENT_MATCH).empty()) << "not the pairing of kythu2 and kythu3";
    EXPECT_EQ(scene(), SCR_TOURNAMENT_DETAILS);
}

TEST_F(TournamentPage, TheListIsLeftOnceByTwoQuickBacks)
{
    scenes::sceneManager().gotoScene(SCR_TOURNAMENT_LOBBY, {});
    waitScene(SCR_TOURNAMENT_LOBBY);
    wait(2s);
    // Kept from before the first tap, because the picture is gone with the list when the second
    // one is due.
    const auto exit = boxOfPicture("exit.png").center();
    tap(exit);
    // The list is gone at the first back, so a second one while the home screen fades in, where its notification
    // button lies, must reach nothing.
    ASSERT_TRUE(engine::runtime().scenes().isInTransition());
    // Fed straight to the input, so that both halves of the touch fall within the transition.
    engine::runtime().input().feedTouch(engine::TouchPhase::Began, exit);
    engine::runtime().input().feedTouch(engine::TouchPhase::Ended, exit);
    waitScene(SCR_GAME_CATEGORY);
    // Time for a stray touch to open another scene, which the check below would then find.
    wait(3s);
    EXPECT_EQ(scene(), SCR_GAME_CATEGORY);
}

}  // namespace
