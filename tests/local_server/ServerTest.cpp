/*
 * Runs a server inside the test process and checks what it answers through signed-in clients, raw
 * sockets and console lines. Most tests share a fixture whose clock stands at a fixed start and
 * moves when a test advances it, so times and daily limits are exact. The tests on kept state
 * build a second server from what the first one saved and compare the two. Order matters within a
 * test: a refusal is usually followed by a request that would show whether it had changed anything
 * after all.
 */
#include "Client.h"
#include "local_server/Digests.h"
#include "local_server/Terms.h"
#include "protocol/Broadcasts.h"
#include "protocol/Football.h"
#include "protocol/Purchases.h"
#include "protocol/Rooms.h"
#include "protocol/SignIn.h"
#include "protocol/Transactions.h"

#include <gmock/gmock.h>

namespace local_server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The odd seven milliseconds show that times keep their fraction: the account made at this moment
// must read 09:30:00.007Z after a restart.
constexpr Time start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 9h + 30min + 7ms;

// The server is declared before the client because the client is built on it; members are
// destroyed in reverse, so the client goes first.
struct LocalServer : testing::Test {
    Server server{{.now = start}};
    Client lan{server, "lanh"};

    std::string type(std::string_view line) { return server.console().run(line); }
    Profile profile() { return lan.send({GROUP.USER, TYPE.GET_PROFILE}).dataAs<Profile>(); }
};

TEST_F(LocalServer, TiesAFacebookUserToOneAccountOnly)
{
    // The password is hashed here because the form carries a hash, so a wrong guess is sent as the
    // hash of the wrong text.
    const auto link = [](Client& client, std::string_view password) {
        const SocialLink form{.fbAccessToken = "sandbox-1001", .hashedPassword = md5(password)};
        return client.send({GROUP.USER, TYPE.ASSOCIATE_SOCIAL_ACCOUNT, form});
    };
    // A fresh client for each attempt keeps these sign-ins apart from the sessions of lan and
    // minh.
    const auto signIn = [&](const char* accessToken) {
        return Client(server).post({GROUP.USER, TYPE.SOCIAL_AUTH, SignInRequest{.fbAccessToken = accessToken}});
    };
    Client minh(server, "minh");

    // The refused link must leave no tie behind, which the next line shows: the same Facebook user
    // still opens no account.
    EXPECT_EQ(link(lan, "a guess").errorType(), ERROR.INVALID_USERNAME_OR_PASSWORD);
    EXPECT_EQ(signIn("sandbox-1001").errorType(), ERROR.UNKNOWN_ACCOUNT);
    EXPECT_TRUE(link(lan, Client::password).succeeded());
    // Minh's own password is right here, so the refusal can come only from the Facebook user being
    // tied to lanh already.
    EXPECT_EQ(link(minh, Client::password).errorType(), ERROR.EXISTING_ACCOUNT);
    EXPECT_EQ(signIn("1001").errorType(), ERROR.AUTH_TOKEN_EXPIRED);
    EXPECT_EQ(signIn("sandbox-1001").dataAs<SignInAnswer>().profile.value().username, "lanh");
}

TEST_F(LocalServer, SpeaksFirstAndAnswersTheKeepAliveWithoutLineFeeds)
{
    // Collects the bytes of every write in one string, so the comparison below also fixes the
    // order of the answers and that nothing stands between them.
    std::string written;
    const auto id = server.connect({[&](std::string_view bytes) { written += bytes; }, [] {}});
    // Feeding one byte at a time makes the server find the end of a message by its braces. The
    // middle message has balanced braces but is no JSON, and the one after it must still be
    // answered.
    for (const char byte : std::string_view(R"({"group":10,"type":102}{broken}{"group":10,"type":103,"tag":1})"))
        server.receive(id, {&byte, 1});
    // The first object comes before any answer: the server speaks first. The broken message is
    // answered with group 0 and type 0, since no envelope could be read from it, and the last
    // answer repeats the tag 1 of its request.
    EXPECT_EQ(written, R"({"code":4,"group":10,"type":103})"
                       R"({"code":1,"group":10,"type":102})"
                       R"({"code":2,"error":{"type":37},"group":0,"type":0})"
                       R"({"code":2,"error":{"type":45},"group":10,"tag":1,"type":103})");

    // Opening braces that are never closed make no whole message, so the buffer grows one byte
    // past its limit and the server closes the connection.
    server.receive(id, std::string(Framer::maxBufferSize + 1, '{'));
    EXPECT_FALSE(server.connections().isOpen(id));
}

TEST_F(LocalServer, RefusesBadRegistrationsAndSignIns)
{
    // Each row is meant to break one rule. The password "secret" has six letters and passes,
    // "short" has five and does not. The two escapes are a right-to-left override, which makes
    // "nimda" look like "admin", and a zero-width space. The name with a zero byte needs its
    // length of 6, or the string would end after "ad".
    const std::tuple<std::string, const char*, Error> forms[] = {
        {"lanh", "another", ERROR.EXISTING_ACCOUNT},
        {"a b c", "secret", ERROR.NO_SPACE_IN_USERNAME},
        {"象象象", "secret", ERROR.INVALID_USERNAME_LENGTH},
        {"../up", "secret", ERROR.VALIDATION_FAILED},
        {"minh", "short", ERROR.VALIDATION_FAILED},
        {"\u202Enimda", "secret", ERROR.USERNAME_PATTERN_ILLEGAL},
        {"ad\u200Bmin", "secret", ERROR.USERNAME_PATTERN_ILLEGAL},
        {std::string("ad\0min", 6), "secret", ERROR.USERNAME_PATTERN_ILLEGAL},
    };
    Client stranger(server);
    for (const auto& [name, password, error] : forms)
        EXPECT_EQ(stranger.post({GROUP.USER, TYPE.CREATE_NEW_USER, Registration{"en", name, password}}).errorType(),
                  error)
            << name;

    EXPECT_EQ(stranger.signIn("lanh", "another").errorType(), ERROR.INVALID_USERNAME_OR_PASSWORD);
    // A client that has not signed in has no valid token, so a request for a profile is refused
    // rather than answered with an empty one.
    EXPECT_EQ(stranger.post({GROUP.USER, TYPE.GET_PROFILE}).errorType(), ERROR.INVALID_USER_TOKEN);
    // Failed registrations and sign-ins under lanh's name must not reach lanh's live session, not
    // even as a log-off notice.
    EXPECT_TRUE(lan.inbox.empty());

    type("disable lanh");
    // The default password is the right one, so the error names the disabling and not the
    // password.
    EXPECT_EQ(stranger.signIn("lanh").errorType(), ERROR.USER_IS_DISABLED_BY_ADMIN);
}

TEST_F(LocalServer, ASecondSignInLogsTheFirstOff)
{
    Client elsewhere(server, "lanh");
    EXPECT_EQ(lan.take(TYPE.LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION).size(), 1u);
    // The old token is void as well, not just the old socket, so the first client cannot come back
    // with it.
    EXPECT_EQ(lan.connect().errorType(), ERROR.INVALID_USER_TOKEN);

    EXPECT_TRUE(elsewhere.send({GROUP.USER, TYPE.LOGOFF_USER}).succeeded());
    EXPECT_EQ(elsewhere.connect().errorType(), ERROR.INVALID_USER_TOKEN);
}

TEST_F(LocalServer, AReconnectionReplacesTheStaleSocketWithoutGoingOffline)
{
    int departures = 0;
    // Counts how often a user is reported offline. The count must stay at 0 while one socket
    // replaces another.
    server.connections().wentOffline.listen(server.lifetime(), [&](const std::string&) { ++departures; });
    type("mute lanh");
    // The muted connection gives no successful answer but has not been closed, which is how a
    // stale socket looks to the server.
    EXPECT_FALSE(lan.send({GROUP.COMMON, TYPE.CLIENT_NOOP}).succeeded());

    Client again(server);
    // Taking over the token instead of signing in again keeps the session the same; a new sign-in
    // would make the old token void.
    again.token = lan.token;
    EXPECT_TRUE(again.connect().succeeded());
    EXPECT_FALSE(lan.connected());
    EXPECT_EQ(departures, 0);

    type("drop lanh");
    EXPECT_FALSE(again.connected());
    // With the replacement dropped the user has no connection left, so this is the first and
    // single departure.
    EXPECT_EQ(departures, 1);
}

TEST_F(LocalServer, AnAccountSurvivesARestartAndNoSecretIsSaved)
{
    // Seven thousand million does not fit in 32 bits, so the amount also proves that saving and
    // loading keep the full width.
    type("ruby lanh 7000000000");
    const auto saved = server.save().dump();
    // Neither the password, nor the hash that clients send in its place, nor the session token may
    // stand in the saved text, though the token must still work after the restart.
    for (const auto& secret : {std::string(Client::password), md5(Client::password), *lan.token})
        EXPECT_THAT(saved, Not(HasSubstr(secret)));

    // The state goes through text and back, as it would through a file. The clock is a day later,
    // so that the daily bonus falls due again.
    Server restarted({.now = start + 24h, .saved = *base::Json::parse(saved)});
    Client client(restarted);
    client.token = lan.token;
    EXPECT_TRUE(client.connect().succeeded());

    const auto first = client.signIn("lanh").dataAs<SignInAnswer>();
    EXPECT_EQ(first.profile->createdAt, "2026-03-01T09:30:00.007Z");
    EXPECT_EQ(first.profile->money, 7'000'000'000 + first.dailyLoginBonus.value());
    // A second sign-in on the same day brings no bonus.
    EXPECT_FALSE(client.signIn("lanh").dataAs<SignInAnswer>().dailyLoginBonus);
}

TEST(KeptState, WhatTheServerConfirmedSurvivesAKillAndACardOnTrialIsCreditedAfterARestart)
{
    // Holds the last state that the server handed to its keep function. Restarting from this, and
    // not from a save made at the end, stands for a process that was killed.
    base::Json kept;
    Server server({.now = start, .keep = [&](const base::Json& state) { kept = state; }});
    Client lan(server, "lanh");
    // Set directly in the account so that both bets of 20,000 can be paid.
    server.accounts().find("lanh")->money = 1'000'000;
    const auto upcoming = [](Client& client) {
        return client.post({GROUP.MINI_GAME, TYPE.GET_LIST_ACTIVE_FOOTBALL_GAMES})
            .dataAs<FootballGames>()
            .footballGames.at(2)
            ._id;
    };
    const auto bet = [&](Client& client, const Id& game) {
        return client.post({GROUP.MINI_GAME, TYPE.ADD_FOOTBALL_BET, NewFootballBet{game, 2, 20'000, "over"}})
            .dataAs<FootballBet>()
            ._id;
    };
    const auto game = upcoming(lan);
    const auto confirmed = bet(lan, game);

    // The card's acceptance is heard over the socket; by then its trial is kept.
    std::vector<base::Json> keptWhenHeard;
    // Takes a copy of the kept state at each write, so the last copy is what a restart would have
    // found at the moment the client heard the last message.
    const auto socket =
        server.connect({.write = [&](std::string_view) { keptWhenHeard.push_back(kept); }, .close = [] {}});
    server.receive(socket, Envelope{.group = GROUP.COMMON, .type = TYPE.REQUEST_TOKEN, .token = lan.token}.encode());
    server.receive(
        socket,
        Envelope{.group = GROUP.USER,
                 .type = TYPE.PURCHASE_RUBY_CARD,
                 .token = lan.token,
                 .data = base::toJson(CardPurchase{.vendor = "viettel", .code = "111122223333", .serial = "SER123456"})}
            .encode());
    ASSERT_FALSE(keptWhenHeard.empty());
    // Equality with a full save means that nothing was confirmed to the client before it was kept.
    EXPECT_EQ(keptWhenHeard.back(), server.save());

    // Killed here: a restart from what was kept has the bet, gives its id to no other, and judges the card.
    Server restarted({.now = start + 1min, .saved = kept});
    Client again(restarted);
    again.token = lan.token;
    // Read before the second bet, so the sum below covers that bet and the card alone.
    const Money before = restarted.accounts().find("lanh")->money;
    // A server that began its ids afresh would give the second bet the id of the first.
    EXPECT_NE(bet(again, game), confirmed);
    restarted.advanceTo(restarted.now() + 1s);
    // One second is enough for the card's trial to end: 20,000 goes out for the bet and 115,000
    // comes in for the card, a gain of 95,000.
    EXPECT_EQ(restarted.accounts().find("lanh")->money, before - 20'000 + 115'000);
}

TEST(KeptState, ARecordOfTheWrongShapeStopsTheStart)
{
    EXPECT_THROW(Server({.saved = base::Json::array()}), MisshapenState);
    // One part at a time is given as text, with the others absent, so each name proves that its
    // own part is checked.
    for (const auto* name :
         {"accounts", "avatars", "checkout", "chessEscrow", "conversations", "football", "friends", "history", "keptAt",
          "presence", "receipts", "rewards", "tournaments", "transactions", "undelivered"})
        EXPECT_THROW(Server({.saved = base::Json::object({{name, "?"}})}), MisshapenState) << name;
    // Builds the correct shape around the message, so that the message itself is the one thing
    // that can be refused.
    const auto waiting = [](const base::Json& message) {
        return base::Json::object({{"byUser", base::Json::object({{"lanh", base::Json::array({message})}})}});
    };
    // The first is no object at all; the second is an object whose group is text where messages
    // carry a number.
    for (const auto& message : {base::Json(42), base::Json::object({{"group", "user"}})})
        EXPECT_THROW(Server({.saved = base::Json::object({{"undelivered", waiting(message)}})}), MisshapenState)
            << message.dump();
}

TEST(KeptState, AStateKeptWithoutItsMomentOrWhatWaitsLoadsAndTheTimeAwayIsNeverBelowZero)
{
    auto earlier = Server({.now = start}).save();
    // Both parts must be present to begin with, or clearing them further down would prove nothing.
    ASSERT_FALSE(earlier["keptAt"].isNull());
    ASSERT_FALSE(earlier["undelivered"].isNull());
    EXPECT_EQ(Server({.now = start + 1h, .saved = earlier}).timeAway(), 1h);
    EXPECT_EQ(Server({.now = start - 1h, .saved = earlier}).timeAway(), Duration::zero()) << "a clock put back";

    // A null stands for a part that the record lacks. Without the moment of keeping there is
    // nothing to reckon from, so the time away is zero.
    earlier.set("keptAt", base::Json()).set("undelivered", base::Json());
    EXPECT_EQ(Server({.now = start + 1h, .saved = earlier}).timeAway(), Duration::zero());
}

TEST_F(LocalServer, AProfileChangeIsAllOrNothing)
{
    const auto hash = md5(Client::password);
    const auto change = [&](const ProfileChange& form) { return lan.send({GROUP.USER, TYPE.UPDATE_PROFILE, form}); };
    // Gives the address to another account, so that lanh's request for it must be refused.
    server.accounts().open("minh", start).details.email = "minh@mail.example";
    // The second row joins a password that is too short with a phone number. If fields were stored
    // one by one the phone would remain, which the check after the loop would show.
    const std::pair<ProfileChange, Error> refused[] = {
        {{.hashedPassword = md5("wrong"), .newPassword = "longer-2"}, ERROR.INVALID_USERNAME_OR_PASSWORD},
        {{.hashedPassword = hash, .newPassword = "short", .phone = "1"}, ERROR.VALIDATION_FAILED},
        {{.hashedPassword = hash, .email = "lanh@"}, ERROR.INVALID_EMAIL_FORMAT},
        {{.hashedPassword = hash, .email = "minh@mail.example"}, ERROR.EXISTING_EMAIL_ADDRESS},
        {{.avatar = "027"}, ERROR.VALIDATION_FAILED},
    };
    for (const auto& [form, error] : refused)
        EXPECT_EQ(change(form).errorType(), error) << base::toJson(form);
    EXPECT_FALSE(profile().phone);

    EXPECT_EQ(change({.hashedPassword = hash, .newPassword = "longer-2", .email = "lanh@mail.example"}).data.dump(),
              R"({"updatedFields":["email","newPassword"]})");
    // The new address is shown as unverified at first.
    EXPECT_EQ(profile().unverifiedEmail, "lanh@mail.example");
    EXPECT_TRUE(lan.signIn("lanh").failed());
    EXPECT_TRUE(lan.signIn("lanh", "longer-2").succeeded());

    server.accounts().byName.at("lanh").passwordDigest.clear();  // as for an account that only Facebook opens
    // An account without a password digest must match no password, whatever hash is sent.
    EXPECT_EQ(change({.hashedPassword = hash, .newPassword = "longer-3"}).errorType(),
              ERROR.INVALID_USERNAME_OR_PASSWORD);
    // This account has no password to confirm, so the change is judged without one; repeating the
    // present address is an error of its own.
    EXPECT_EQ(change({.email = "lanh@mail.example"}).errorType(), ERROR.NEW_EMAIL_DUPLICATED);
    EXPECT_TRUE(change({.email = "lanh.nguyen@mail.example"}).succeeded());
}

TEST_F(LocalServer, ALockedRoomTakesAKeyOrVip)
{
    const auto joins = [&](int room) { return lan.send({GROUP.USER, TYPE.JOIN_ROOM, JoinRoom{room}}).succeeded(); };
    type("keys lanh 1");
    // The free room must not use up the single key. The normal room takes it, so the second try
    // there is refused.
    EXPECT_TRUE(joins(GAME_DATA.ROOMFREE));
    EXPECT_TRUE(joins(GAME_DATA.ROOMNORMAL));
    EXPECT_FALSE(joins(GAME_DATA.ROOMNORMAL));
    type("type lanh 1");
    EXPECT_TRUE(joins(GAME_DATA.ROOMPROFESSIONAL));
    // One user in one room: joining the professional room has also taken lanh out of the rooms
    // joined before.
    EXPECT_EQ(lan.send({GROUP.COMMON, TYPE.GET_GAME_CATEGORY_STATS_ONLY}).data.dump(),
              R"({"amateurUsers":0,"beginnerUsers":0,"masterUsers":0,"professionalUsers":1})");
}

TEST_F(LocalServer, AReceiptPaysOnce)
{
    const auto packs = terms::environment().rubyRates->store;
    for (const auto& [pack, ruby] : packs) {
        const auto product = "com.lunet.technology.velmar." + pack;
        const OutgoingMessage purchase{GROUP.USER, TYPE.IN_APP_PURCHASE,
                                       InAppPurchase{.receipt = "for " + product, .productIdentifier = product}};
        EXPECT_TRUE(lan.post(purchase).succeeded());
        // Sending the same receipt again is refused, and the single credit counted next shows that
        // it paid nothing.
        EXPECT_EQ(lan.post(purchase).errorType(), ERROR.DUPLICATED_IAP_MESSAGE);
        const auto credits = lan.take(TYPE.PROFILE_UPDATED);
        ASSERT_EQ(credits.size(), 1u);
        EXPECT_EQ(credits[0].dataAs<ProfileUpdate>().moneyAdjustment, ruby) << product;
        // The first row must belong to this purchase although earlier packs have left rows too, so
        // the newest comes first.
        const auto row =
            lan.send({GROUP.USER, TYPE.GET_TRANSACTION, TransactionRequest{"lanh", GAME_DATA.TRANSACTION_PAYMENT, 0}})
                .dataAs<std::vector<Transaction>>()
                .at(0);
        // The pack's name is its price as text, while the credit above was in ruby.
        EXPECT_EQ(row.amount, std::stod(pack)) << "the dollars that the row shows";
    }
}

TEST_F(LocalServer, TheConsolePushesAndRefuses)
{
    // The first word is one team and the rest of the line the other, which is how the guest can
    // have a name of two words.
    type("football Hanoi Da Nang");
    EXPECT_EQ(base::fromJson<BroadcastNotice>(lan.inbox.at(0).message).broadcastMessage.broadcastData->game->guest,
              "Da Nang");

    const OutgoingMessage unread{GROUP.USER, TYPE.GET_NOTIFICATION,
                                 NotificationRequest{"lanh", GAME_DATA.NOTIFICATION_UNREAD}};
    // The extra space in front and the space and carriage return at the end must be trimmed away.
    type("notify lanh  Good evening \r");
    EXPECT_EQ(lan.inbox.at(1).dataAs<NotificationPush>().message->en, "Good evening");
    EXPECT_EQ(lan.send(unread).data.items().size(), 1u);
    lan.post({GROUP.USER, TYPE.READ_NOTIFICATION});
    EXPECT_EQ(lan.send(unread).data, base::Json::array());

    // Covers an empty line, an unknown command, an unknown user, a missing, a negative and a
    // half-numeric amount, and broken JSON. The balance below proves that "5x" was not taken for
    // 5.
    for (const auto* line : {"", "dance", "ruby nobody 5", "ruby lanh", "ruby lanh -1", "ruby lanh 5x", "push lanh ["})
        EXPECT_THAT(type(line), StartsWith("error: ")) << line;
    EXPECT_EQ(profile().money, Account::startingMoney);
}

TEST(Schedule, RunsJobsAtTheirOwnTimesWhileTheirOwnerLives)
{
    Schedule schedule(start);
    base::Lifetime owner;
    std::vector<Duration> ticks;
    // The clock is moved once by a whole minute, yet each run must see its own due time and not
    // the end of the jump.
    schedule.every(owner, 2s, [&] { ticks.push_back(schedule.now() - start); });
    // The owner ends at 5s, between the ticks at 4s and 6s, so the third tick does not come.
    schedule.after(owner, 5s, [&] { owner.end(); });
    schedule.advanceTo(start + 1min);
    EXPECT_THAT(ticks, testing::ElementsAre(2s, 4s));
}

}  // namespace
}  // namespace local_server
