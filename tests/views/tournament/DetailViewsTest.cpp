/*
 * Checks the tournament detail views and the functions that prepare their texts and rounds. Most
 * cases build a DetailState from a short JSON answer, draw a tab from it on a blank screen and
 * look for the expected texts and pictures. The language is global, so the tests that change it
 * put English back at their end.
 */
#include "core/util/Assets.h"
#include "core/util/Dates.h"
#include "support/ViewTest.h"
#include "views/Controls.h"
#include "views/tournament/DetailPanes.h"
#include "views/tournament/DetailTabBar.h"
#include "views/tournament/InformationTab.h"
#include "views/tournament/RoundTab.h"

#include <algorithm>
#include <tuple>

namespace views::tournament {
namespace {

using protocol::PlannedRounds;
using TournamentUtil::DetailState;

// The JSON answers below carry this same id, so the detail that a state takes is that of its own
// tournament.
const protocol::Id cup{base::Json("cup")};

protocol::TournamentDetail detailOf(const std::string& json)
{
    return base::fromJson<protocol::TournamentDetail>(base::Json::parse(json).value());
}

TEST(ScheduledDays, CountWholeLocalDates)
{
    const auto block = [](const char* time) { return PlannedRounds{.includedRounds = {1}, .beginningTime = time}; };
    // 08:00 and 14:00 UTC fall on one local date in zones from UTC-8 up to just under UTC+10, so
    // the first three blocks make two days. The second case would give 1 if only the day of the
    // month were compared. Blocks with a missing or unreadable time add nothing.
    const std::pair<std::vector<PlannedRounds>, int> cases[] = {
        {{block("2026-03-03T08:00:00.000Z"), block("2026-03-03T14:00:00.000Z"), block("2026-03-04T08:00:00.000Z")}, 2},
        {{block("2026-03-03T08:00:00.000Z"), block("2026-04-03T08:00:00.000Z")}, 2},  // one day number, two months
        {{PlannedRounds{}, block("bad")}, 0},
        {{}, 0},
    };
    for (const auto& [blocks, days] : cases)
        EXPECT_EQ(scheduledDays(blocks), days) << blocks.size();
}

TEST(RoundEntries, OneForEachRoundSoFarAndNoEndlessListForABrokenRoundNumber)
{
    // With status 1 the list ends at the current round, 3 of 5; with status 2 it takes in the
    // total. Counts stop at 999, so a huge number from the server does not build two billion
    // entries, and a negative total gives none.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"({"_id":"cup","status":1,"currentRoundIndex":3,"totalRound":5})", 3},
        {R"({"_id":"cup","status":2,"currentRoundIndex":3,"totalRound":5})", 5},
        {R"({"_id":"cup","status":1,"currentRoundIndex":2147483647})", 999},
        {R"({"_id":"cup","status":2,"totalRound":2147483647})", 999},
        {R"({"_id":"cup","status":2,"totalRound":-5})", 0},
    };
    for (const auto& [json, count] : cases) {
        DetailState state(cup, "me");
        state.takeDetail(detailOf(json));
        EXPECT_EQ(roundEntries(state).size(), count) << json;
    }
}

class DetailViews : public ViewTest {};

TEST_F(DetailViews, PrizesSetTheirFiguresApartExceptInChinese)
{
    // The merit award has no rank, so its text is built from the quantity; the other is named by
    // its rank alone, and its quantity of 1 is not shown.
    const protocol::Award merit{.quantity = 5, .money = 1'000}, first{.quantity = 1, .money = 20'000, .rank = 1};
    for (const auto& [language, merits, winner] :
         {std::tuple{core::Language::English, "5 merit prizes of 1K", "1st prize 20K"},
          {core::Language::Vietnamese, "5 giải khuyến khích, mỗi giải 1K", "Giải nhất 20K"},
          {core::Language::Chinese, "5名优胜奖，每名1K", "冠军20K"}}) {
        Util::setLanguage(language);
        EXPECT_EQ(prizeText(merit), merits);
        EXPECT_EQ(prizeText(first), winner);
    }
    Util::setLanguage(core::Language::English);
}

TEST_F(DetailViews, ALongTournamentListsItsBlocksUnderItsDayCount)
{
    DetailState state(cup, "me");
    state.takeDetail(detailOf(R"({"_id":"cup","status":0,"isLongTournament":true,"plannedRounds":[
        {"includedRounds":[1,2,3],"beginningTime":"2026-03-03T08:00:00.000Z"},
        {"includedRounds":[4],"beginningTime":"2026-03-04T08:00:00.000Z"}]})"));
    blankScreen().add<InformationTab>(state, 400.0);
    wait(100ms);
    expectText(std::string(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME) + " (2" +
               std::string(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME_TOTAL_DATES) + ")");
    // A block shows its first and last round, even when they are the same: [1,2,3] gives "1-3" and
    // [4] gives "4-4".
    expectText(std::string(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME_ROUND_LABEL) + "1-3");
    expectText(std::string(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME_ROUND_LABEL) + "4-4");
    expectText(MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION);
}

TEST_F(DetailViews, TheEndDateFollowsTheRoundsAndIsLeftOutForFiguresThatMakeNoSpan)
{
    const std::string begin = "2026-03-03T08:00:00.000Z";
    const std::string endLabel = std::string(MUI.TOURNAMMENT_DETAILS_TAB_END_DATE) + " ";
    // Five rounds of 600 s end 3000 s after the beginning. The other figures are numbers that
    // parse well but give a span too large for a date or a negative one, and then the whole line
    // must be absent, not just its date.
    const std::pair<const char*, bool> cases[] = {
        {R"("roundTime":600,"totalRound":5)", true},
        {R"("roundTime":1e300,"totalRound":5)", false},
        {R"("roundTime":-1e300,"totalRound":5)", false},
        {R"("roundTime":600,"totalRound":-2)", false},
    };
    for (const auto& [figures, ends] : cases) {
        DetailState state(cup, "me");
        state.takeDetail(detailOf(R"({"_id":"cup","status":0,"beginningTime":")" + begin + R"(",)" + figures + "}"));
        blankScreen().add<InformationTab>(state, 400.0);
        wait(100ms);
        expectText(std::string(MUI.TOURNAMMENT_DETAILS_TAB_BEGINNING_DATE) + " " +
                   Util::convertDateTimeHourToString(begin));
        if (ends)
            expectText(endLabel + Util::convertTimeStampToString(*Util::getTimeStamp(begin) + 3000s));
        const auto shown = texts();
        // The label is matched with its trailing space, as a prefix, so an end date with any value
        // at all would be found.
        EXPECT_EQ(std::ranges::any_of(shown, [&](const std::string& text) { return text.starts_with(endLabel); }), ends)
            << figures;
    }
}

TEST_F(DetailViews, AParticipantsNameHasTheRowUpToItsLevel)
{
    const std::vector<protocol::Registrant> registers{{"李雪梅棋手", "003", 12}};
    for (const auto language : {core::Language::Chinese, core::Language::Vietnamese}) {
        Util::setLanguage(language);
        drawParticipants(blankScreen(), Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT, registers, 8);
        wait(100ms);
        expectText("李雪梅棋手");
    }
    Util::setLanguage(core::Language::English);
}

TEST_F(DetailViews, ScoresShowFromTheSecondRoundAndViewersAsUpToFiveStars)
{
    const std::string pairing = R"({"_id":"p","roundIndex":ROUND,"firstPlayerUsername":"a","secondPlayerUsername":"b",
        "secondPlayer":{"username":"b"},"firstPlayerScore":1,"secondPlayerScore":0,"status":2,
        "chineseChess":{"totalBets":2,"totalViewers":7}})";
    for (const int round : {1, 2}) {
        auto text = pairing;
        // Replaces the five letters of the placeholder; the search is case-sensitive, so the
        // "round" in "roundIndex" is left alone. The pairing's round and the current round of the
        // detail have to agree.
        text.replace(text.find("ROUND"), 5, std::to_string(round));
        DetailState state(cup, "me");
        state.takeDetail(detailOf(R"({"_id":"cup","status":1,"currentRoundIndex":)" + std::to_string(round) +
                                  R"(,"currentMatches":[)" + text + "]}"));
        auto& screen = blankScreen();
        screen.add<RoundTab>(state, 300.0, false);
        wait(100ms);
        if (round == 1) {
            expectText("a");
            expectNoText("a (1)");
        } else {
            // The score stands on the inner side of both names, so the second player's comes
            // first: "(0) b".
            expectText("a (1)");
            expectText("(0) b");
        }
        // Seven viewers still give the picture with five stars.
        expectPicture("icon_star_5.png");
        expectPicture("icon_dice_enabled.png");
        expectPicture("icon_play_match.png");
    }
}

}  // namespace
}  // namespace views::tournament
