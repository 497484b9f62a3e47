/*
 * Plays games between two house players on a test server and checks what the history keeps of them
 * and what it hands out to clients. Games enter the history through real play at a table or
 * through the console command "games", which plays a batch in one call. The tests read the records
 * straight from history(server) and also ask for them as a client would, so that the answers can
 * be compared with what is stored. The fixture is built anew for each test, so the counts start
 * from an empty history.
 */
#include "local_server/chess/History.h"

#include "../Client.h"
#include "local_server/chess/House.h"

#include <gtest/gtest.h>

namespace local_server::chess {
namespace {

using namespace protocol;
using namespace protocol::chess;

constexpr rules::chess::HostMove hostCannon{{8, 2}, {8, 5}};

struct FinishedGames : testing::Test {
    // Pages count from 1 and hold up to 15 games. The answer carries the requested tab back.
    HistoryPage page(Client& client, const std::string& username, int index, int tab = 1)
    {
        const auto answer = client.send({GROUP.CHINESE_CHESS, TYPE.GET_LIST_OF_OLD_CHINESE_CHESS_GAMES,
                                         HistoryPageRequest{username, index, 15, tab}});
        return answer.dataAs<HistoryPage>();
    }

    // Has to be declared before the players, which are references obtained through this server's
    // house.
    Server server;
    HousePlayer& lan = house(server).player("Lan");
    HousePlayer& minh = house(server).player("Minh");
};

TEST_F(FinishedGames, AGameIsRecordedStepByStepInTheHostsRowsAndADrawIsNot)
{
    auto& table = *lan.host({.time = std::chrono::minutes(10), .bet = 100});
    minh.sitAt(table);
    minh.ready();
    lan.start();
    ASSERT_TRUE(lan.play(hostCannon).succeeded());
    minh.play();
    lan.resign();

    ASSERT_EQ(history(server).games.size(), 1U);
    const auto& game = history(server).games.front();
    EXPECT_EQ(game.summary.winnerUsername, "Minh");
    EXPECT_EQ(game.summary.loserUsername, "Lan");
    // The table's ten minutes are recorded in seconds: 10 * 60 = 600.
    EXPECT_EQ(game.summary.time, 600);
    // Four steps are the start, Lan's cannon, Minh's reply and the end. Step 0 has a start time
    // but no move; step 3 names the loser but has no snapshot.
    ASSERT_EQ(game.steps.size(), 4U);
    EXPECT_TRUE(game.steps[0].startAt && !game.steps[0].lastMove);
    const auto& first = *game.steps[1].lastMove;
    EXPECT_EQ(first.step, (Step{8, 2, 8, 5}));
    // The snapshot shows the board after the move, indexed by the move's own coordinates: the
    // cannon stands at [8][5] and has left [8][2] null.
    EXPECT_EQ((*game.steps[1].pawnSnapshot).items()[8].items()[5]["code"], base::Json(5));
    EXPECT_TRUE((*game.steps[1].pawnSnapshot).items()[8].items()[2].isNull());
    EXPECT_TRUE(game.steps[3].loser && game.steps[3].loser->username == "Lan" && !game.steps[3].pawnSnapshot);

    // The second game ends by an agreed restart, so it has no loser and the count stays at 1.
    minh.ready();
    lan.start();
    lan.askForRestart();
    minh.replyToRestart(true);
    EXPECT_EQ(history(server).games.size(), 1U);
}

TEST_F(FinishedGames, PagesEndWithAnEmptyOneAndFaceDownGamesComeAsAFile)
{
    EXPECT_EQ(server.console().run("games Lan Minh 16"), "16 games played");
    Client hoa(server, "hoang");
    // Sixteen games fill one page of 15 and leave 16 - 15 = 1 for the second. A page past the end
    // is an empty list and not an error, and so is the first page of a user without games.
    EXPECT_EQ(page(hoa, "Lan", 1).games->size(), 15U);
    const auto second = page(hoa, "Minh", 2, 2);
    EXPECT_EQ(second.games->size(), 1U);
    EXPECT_EQ(second.tab, 2);
    EXPECT_TRUE(page(hoa, "Lan", 3).games->empty());
    EXPECT_TRUE(page(hoa, "hoang", 1).games->empty());

    const auto& games = history(server).games;
    // The batch ends with a mystery game. Its answer holds an address in place of the steps, and
    // the body served there must be the same JSON as the stored steps.
    const auto& mystery = games.back();
    ASSERT_TRUE(mystery.summary.isMystery);
    const auto steps = hoa.send({GROUP.CHINESE_CHESS, TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME,
                                 OldGameRequest{mystery.summary.gameId}})
                           .dataAs<StepsAnswer>();
    ASSERT_TRUE(steps.dataUrl && !steps.steps);
    const auto file = server.serve({"GET", "/" + *steps.dataUrl});
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(*base::Json::parse(file.body), base::toJson(mystery.steps));

    const auto& plain = games.front();
    const auto inline_ =
        hoa.send({GROUP.CHINESE_CHESS, TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME, OldGameRequest{plain.summary.gameId}})
            .dataAs<StepsAnswer>();
    EXPECT_EQ(inline_.responseType, "json");
    EXPECT_EQ(base::toJson(*inline_.steps), base::toJson(plain.steps));

    // The second game ran over an hour; the third lost its loser, and comes as a file.
    EXPECT_NE(games[games.size() - 2].steps.back().createdAt.value_or("").substr(11, 2), "00");
    // Index 16 - 3 = 13. Its last step names no loser, yet the file must still match the record
    // exactly.
    const auto& broken = games[games.size() - 3];
    EXPECT_FALSE(broken.steps.back().loser);
    const auto brokenFile =
        hoa.send({GROUP.CHINESE_CHESS, TYPE.GET_STEPS_OF_OLD_CHINESE_CHESS_GAME, OldGameRequest{broken.summary.gameId}})
            .dataAs<StepsAnswer>();
    ASSERT_TRUE(brokenFile.dataUrl);
    EXPECT_EQ(*base::Json::parse(server.serve({"GET", "/" + *brokenFile.dataUrl}).body), base::toJson(broken.steps));
}

TEST_F(FinishedGames, QuickGamesArePlayedAgainAfterTheUsersOwnSignIn)
{
    EXPECT_EQ(server.console().run("games Lan Minh 2"), "2 games played");
    // Replaces Lan's token between the two batches. The second batch must still run in full, which
    // makes 2 + 2 = 4 recorded games.
    server.accounts().find("Lan")->issueToken();  // As the user's own sign-in does.
    EXPECT_EQ(server.console().run("games Lan Minh 2"), "2 games played");
    EXPECT_EQ(history(server).games.size(), 4U);
}

TEST_F(FinishedGames, ViewsRiseOnFirstViewsAndNamesAreFoundByAPart)
{
    server.console().run("games Lan Minh 1");
    Client hoa(server, "hoang");
    const auto gameId = history(server).games.front().summary.gameId;
    // The count rises when the request says it is a first view, even if the same client says so
    // twice: 1, 2, and then still 2.
    const auto view = [&](bool first) {
        return hoa.send({GROUP.CHINESE_CHESS, TYPE.GET_INFO_OF_OLD_CHINESE_CHESS_GAME, OldGameRequest{gameId, first}})
            .dataAs<GameInfo>()
            .numberOfViews;
    };
    EXPECT_EQ(view(true), 1);
    EXPECT_EQ(view(true), 2);
    EXPECT_EQ(view(false), 2);

    // An answer without a result list becomes "none", so the check of the empty keyword below
    // passes only for a list that is present and empty.
    const auto search = [&](const std::string& keyword) {
        return hoa.send({GROUP.USER, TYPE.SEARCH_USERNAME, NameSearch{keyword}})
            .dataAs<NameSearchAnswer>()
            .searchResult.value_or(std::vector<std::string>{"none"});
    };
    EXPECT_EQ(search("nh"), std::vector<std::string>{"Minh"});
    EXPECT_EQ(search("a"), (std::vector<std::string>{"Lan", "admin", "hoang"}));
    EXPECT_TRUE(search("").empty());
    EXPECT_TRUE(hoa.send({GROUP.COMMON, TYPE.SHARE_OLD_GAME, OldGameSharing{gameId}}).succeeded());
}

}  // namespace
}  // namespace local_server::chess
