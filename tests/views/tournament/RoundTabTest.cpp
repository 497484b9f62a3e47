/*
 * Checks that the rows of a round tab stay in step with the tournament state behind it. The state
 * takes a detail and then rounds, and the tab draws from it; after a new round is taken,
 * reloadRows() makes the tab draw again. The tests read the result off the screen, by text or by
 * the colour of a row's ground.
 */
#include "views/tournament/RoundTab.h"

#include "drive/Sight.h"
#include "engine/Shapes.h"
#include "support/ViewTest.h"

namespace views::tournament {
namespace {

using protocol::TournamentMatch;

// Has to equal the fill that the tab gives to the user's own row, since ownRows() finds rows by
// this exact colour.
constexpr engine::Color ownGround{74, 52, 22};

TournamentMatch pairing(const char* first, const char* second)
{
    return {.firstPlayerUsername = first,
            .secondPlayerUsername = second,
            .firstPlayer = protocol::MatchPlayer{first, "005"},
            .secondPlayer = protocol::MatchPlayer{second, "005"}};
}

protocol::RoundDetail roundWith(std::vector<TournamentMatch> matches)
{
    // Round 2 is the currentRoundIndex of the detail used with it, so these are the rows that the
    // tab shows.
    return {.roundIndex = 2, .tournamentRound = protocol::TournamentRound{.status = 1}, .matches = std::move(matches)};
}

using Pairings = ViewTest;

/// The rows whose ground is the user's own, top to bottom, by the name on their left.
std::vector<std::string> ownRows()
{
    const drive::Sight sight;
    std::vector<std::string> names;
    for (const auto& ground : sight.all()) {
        const auto* shape = dynamic_cast<const engine::Rectangle*>(ground.object);
        if (!shape || shape->fill() != ownGround)
            continue;
        // A label belongs to a ground when its centre lies inside it. The prefix "p" picks the
        // opponents' names and leaves out "me", which stands on the same ground.
        for (const auto& text : sight.all())
            if (text.isText() && text.label.starts_with("p") && ground.box.contains(text.box.center()))
                names.push_back(text.label);
    }
    return names;
}

TEST_F(Pairings, ARefreshInPlaceMovesTheOwnGroundWithTheUsersPairing)
{
    TournamentUtil::DetailState state(protocol::Id(base::Json("cup")), "me");
    state.takeDetail(base::fromJson<protocol::TournamentDetail>(
        base::Json::parse(R"({"_id":"cup","status":1,"currentRoundIndex":2,"totalRound":5})").value()));
    state.takeRound(roundWith({pairing("p1", "me"), pairing("p2", "p3")}));
    auto& tab = blankScreen().add<RoundTab>(state, 400, false);
    wait(100ms);
    EXPECT_EQ(ownRows(), std::vector<std::string>{"p1"});

    state.takeRound(roundWith({pairing("p2", "p3"), pairing("p4", "me")}));
    tab.reloadRows();
    wait(100ms);
    // The user's pairing has moved from the first row to the second. A ground left behind on the
    // first row would add "p2" to the list.
    EXPECT_EQ(ownRows(), std::vector<std::string>{"p4"});
}

TEST_F(Pairings, RowsDrawnByAScrollBeforeTheChosenRoundsAnswerAreTheOldRounds)
{
    TournamentUtil::DetailState state(protocol::Id(base::Json("cup")), "me");
    state.takeDetail(base::fromJson<protocol::TournamentDetail>(
        base::Json::parse(R"({"_id":"cup","status":1,"currentRoundIndex":2,"totalRound":5})").value()));
    const auto round = [](int index, const char* prefix) {
        std::vector<TournamentMatch> matches;
        for (int place = 1; place <= 20; ++place)
            matches.push_back(pairing((prefix + std::to_string(place)).c_str(), "x"));
        return protocol::RoundDetail{.roundIndex = index,
                                     .tournamentRound = protocol::TournamentRound{.status = 2},
                                     .matches = std::move(matches)};
    };
    state.takeRound(round(1, "old"));
    state.takeRound(round(2, "new"));
    state.selectRound(1);
    blankScreen().add<RoundTab>(state, 400, false);
    wait(100ms);
    // Makes sure that the last row has not been drawn yet; otherwise the scroll below would prove
    // nothing about rows drawn late.
    ASSERT_FALSE(shows("old20"));

    state.selectRound(2);  // chosen, and its answer not yet taken
    // Four drags of 280 are enough to reach the twentieth row. There is no reloadRows() after the
    // selection, so the rows that come into view must still be those of round 1.
    for (int swipe = 0; swipe < 4; ++swipe)
        drag({160, 380}, {160, 100});
    expectText("old20");
    for (const auto& label : texts())
        EXPECT_FALSE(label.starts_with("new")) << label;
}

}  // namespace
}  // namespace views::tournament
