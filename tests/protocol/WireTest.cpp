/*
 * Checks that the protocol's records read and write the JSON of the wire without loss. Most tests
 * give a sample text to expectWireForm, which turns it into a record and back and compares the
 * two; some go on to check what the returned record derives from its fields. The others cover
 * failed answers, log lines and the shared code tables. The last test replaces those tables and so
 * does its work in a child process.
 */
#include "protocol/Broadcasts.h"
#include "protocol/Conversations.h"
#include "protocol/Environment.h"
#include "protocol/Facebook.h"
#include "protocol/Follows.h"
#include "protocol/Football.h"
#include "protocol/Items.h"
#include "protocol/Message.h"
#include "protocol/Notifications.h"
#include "protocol/Purchases.h"
#include "protocol/Rooms.h"
#include "protocol/Sharing.h"
#include "protocol/SignIn.h"
#include "protocol/Tournaments.h"
#include "protocol/Transactions.h"
#include "protocol/VipAccount.h"

#include <gtest/gtest.h>

#include <set>

namespace protocol {
namespace {

using base::Json;

/// Fails when the record drops, adds or misspells a key of the text, or passes one through without knowing it.
template <class Record>
Record expectWireForm(std::string_view text)
{
    // A sample that is not valid JSON throws here and fails the test.
    const auto json = Json::parse(text).value();
    auto record = base::fromJson<Record>(json);
    // Both sides are compared as parsed JSON, so the spacing and line breaks of a sample do not
    // matter. A key that the record writes although the sample lacks it fails too.
    EXPECT_EQ(base::toJson(record), json);
    // Unknown keys are collected in others and written back, so the comparison above would not
    // notice them. Records without that member skip the check.
    if constexpr (requires { record.others; }) {
        EXPECT_EQ(record.others, Json());
    }
    return record;
}

TEST(Wire, EnvelopeLeavesOutWhatIsAbsent)
{
    // Absent fields are left out altogether, not written as null.
    EXPECT_EQ((Envelope{GROUP.COMMON, TYPE.CLIENT_NOOP}.encode()), R"({"group":10,"type":102})");
    // A tag of 0 and a false flag are values, not absence, and have to be written.
    expectWireForm<Envelope>(R"({"group":11,"type":209,"tag":0,"token":"t","ios":false,"deviceType":2,
        "version":"3.6.7","data":{"username":"lan"},"deviceId":"d"})");
}

TEST(Wire, AFailedAnswerNamesItsError)
{
    const auto message = ServerMessage::decode(R"({"group":11,"type":201,"code":2,"error":{"type":44,"minMoney":5}})");
    ASSERT_TRUE(message);
    // The message's own type, 201, says what was asked, while the type inside error, 44, says why
    // it was refused.
    EXPECT_TRUE(message->is(GROUP.USER, TYPE.AUTHENTICATE_USER) && message->failed());
    EXPECT_EQ(message->errorType(), ERROR.INVALID_USERNAME_OR_PASSWORD);
    EXPECT_EQ(message->error->minMoney, 5);
    // Broken text gives an empty optional instead of an exception.
    EXPECT_FALSE(ServerMessage::decode("{broken}"));
}

TEST(Wire, SigningIn)
{
    expectWireForm<Registration>(R"({"lang":"vi","username":"lan","password":"p","isNewUser":true})");
    expectWireForm<SignInRequest>(R"({"username":"lan","hashedPassword":"h","store":"s",
        "clientDevice":{"type":"phone","platformVersion":"9","cpuArc":"arm"}})");
    // The money, 5000000000, does not fit into 32 bits, and points carry a fraction. Keys keep the
    // spelling of the wire, as in "professtionalBet"; correcting one would lose its value.
    expectWireForm<SignInAnswer>(R"({"serverVersion":"1","payment":true,"dailyLoginBonus":500,
        "announceBonusPolicy":{"en":"a","vn":"b"},
        "profile":{"username":"lan","avatar":"003","avatarList":["avatar/a.png"],"money":5000000000,"type":1,
            "points":1.5,"premiumUser":false,"levels":[{"gameId":2,"level":3,"win":4,"lose":5}],"email":"e",
            "unverifiedEmail":"u","createdAt":"c","fullname":"f","sex":2,"birthday":"b","address":"a","phone":"p",
            "userId":"i","city":7,"fbUserID":"9","isRequiredChangePassword":true},
        "options":[{"gameId":2,"bets":[0],"takeRatios":[{"amount":100,"ratio":0.9}],"minNormalBet":1,"minVipBet":2,
            "normalRoomRequirement":3,"vipRoomRequirement":4,"beginnerBet":[5],"amateurBet":[6],
            "professtionalBet":[7],"masterBet":[8]}]})");
}

TEST(Wire, Home)
{
    // The empty "bank" list must come back as an empty list, not vanish. Translations use the key
    // "vn" here, but "vi" in the notifications below.
    expectWireForm<Environment>(R"({"settings":[{"gameId":2,"time":[60],"maxSetNumber":5}],"countryCode":84,
        "checkUserMoneyToShowVungLeReward":1,"uiConfig":[{"LOGIN_USING_FACEBOOK_REASON":{"en":"a","vn":"b"}}],
        "rubyRates":{"card":[{"vnd":1,"ruby":2}],"bank":[],"IPA":[{"productId":"p","ruby":3}]},
        "smsConfig":{"item15":{"number":"1","command":"c","textLabel":{"en":"a","vn":"b"},
            "buttonLabel":{"en":"c","vn":"d"}}},
        "maximumInvitationPerDay":9,"isExcludeOldInvitation":true,"vungleReward":4,"isActiveAdmob":false,
        "isActiveSwitchRole":true,"isBettingViewer":true,
        "vipAccount":{"pointRatio":0.5,"vipPlusBonus":10,"milestones":{"vip1":2,"vip2":3},
            "features":{"vip1":[1],"vip2":[2]},"packs":[{"ID":1,"PRICE_IN_RUBY":5,"POINTS":6}]}})");
    expectWireForm<RoomCounts>(R"({"beginnerUsers":1,"amateurUsers":2,"professionalUsers":3,"masterUsers":4})");
    expectWireForm<UserGameData>(R"({"purchasedItems":[{"quantity":3}]})");
    expectWireForm<Conversation>(R"({"_id":"c1","channelType":"PUBLIC","channelName":"n","members":[],"count":2,
        "seens":[{"username":"lan","count":1}]})");
    expectWireForm<FollowsAnswer>(R"({"follows":[{"username":"b","avatar":"003","isOnline":false,"lastUsedDevice":1,
        "lastLoginAt":"2026-03-01T09:28:30.000Z","role":"viewer"}]})");
    expectWireForm<FindFriendAnswer>(R"({"users":[{"username":"b","avatar":"003"}]})");
    expectWireForm<MessagesAnswer>(R"({"messages":[{"text":"hi","sender":"b"}]})");
    expectWireForm<MessageRequest>(R"({"conversationId":"c1","text":"hi"})");
    // An amount of 0 is still written.
    expectWireForm<InAppPurchase>(R"({"receipt":"r","amount":0,"receiver":"lan","vendor":2,"clientStoreName":"s",
        "appPaymentName":"a","productIdentifier":"p","isVelmarind":true,"signature":"g","transactionIdentifier":"t"})");
}

TEST(Wire, Pushes)
{
    // Zero money must be written as well, as a balance can really be 0.
    expectWireForm<ProfileUpdate>(R"({"money":0,"type":1,"points":2,"moneyAdjustmentType":5,"moneyAdjustment":9})");
    expectWireForm<Notification>(R"({"en":"a","vi":"b","createdDate":"d","status":1})");
    expectWireForm<ChatMessage>(R"({"conversationId":"c1","text":"hi","sender":"b"})");
    expectWireForm<NotificationPush>(R"({"action":{"group":11,"type":208,"profile":{"username":"l","adjustment":5}}})");
    expectWireForm<BroadcastNotice>(R"({"broadcastMessage":{"broadcastType":1,
        "broadcastData":{"game":{"host":"A","guest":"B"},"remainingTimeInSeconds":600}}})");
    // The "_id" is a number here and a string in other samples. It has to be written back as the
    // number 17, while text() gives "17" for either use.
    const auto prize = expectWireForm<Achievement>(
        R"({"achievementType":2,"ranking":1,"tournament":{"_id":17,"name":"Cup","awards":[{"money":5}]}})");
    EXPECT_EQ(prize.tournament->id.text(), "17");
}

TEST(Wire, BuyingRuby)
{
    const auto card = R"({"receiver":"lan","vendor":"viettel","code":"1111","serial":"S1","bonusCode":"B",
        "clientStoreName":"s","appPaymentName":"a"})";
    expectWireForm<CardPurchase>(card);
    // The amount is a string in a bank purchase, but a number in an in-app purchase.
    expectWireForm<BankPurchase>(R"({"amount":"100000","receiver":"lan","clientStoreName":"s","appPaymentName":"a",
        "bonusCode":"B"})");
    expectWireForm<BankTransfer>(R"({"transactionId":"http://bank.example/pay/1"})");
    expectWireForm<PointPackPurchase>(R"({"id":2})");
    // The error is a bare number here, unlike the object with a type that a failed ServerMessage
    // carries.
    const auto refused = expectWireForm<VideoRewardAnswer>(R"({"error":61})");
    EXPECT_EQ(refused.error, Error{61});
}

TEST(Wire, Transactions)
{
    expectWireForm<TransactionRequest>(R"({"username":"lan","type":2,"page":0})");
    // The list is a bare array. Its two entries share only transactionType and virtualMoney, so
    // each other field has to stay out of the entry that lacks it.
    expectWireForm<std::vector<Transaction>>(R"([
        {"transactionType":1,"virtualMoney":900,"createdDate":"2026-03-01T12:03:00.000Z","gameId":2,
            "referenceUser":"minh","winner":true},
        {"transactionType":5,"virtualMoney":21000,"amount":20000,"currency":"đ","cardVendor":"viettel",
            "phoneNumber":"0912","bonusPercent":10,"transactionMsg":{"en":"a","vi":"b"}}])");
}

TEST(Wire, InvitingFriends)
{
    expectWireForm<InvitationClaim>(R"({"invitedUsers":[{"userId":"1001","username":"Lan","avatar":"http://p/1.png",
        "isChecked":true}]})");
    expectWireForm<InvitationTracking>(R"({"recipients":["111","222"]})");
    // The empty object shows that both fields may be absent, and that they do not come back as
    // empty strings.
    expectWireForm<std::vector<Invitation>>(R"([{"facebookUserId":"1001","facebookUsername":"Lan"},{}])");
}

TEST(Wire, Conversations)
{
    expectWireForm<ConversationRequest>(R"({"conversationId":"c1"})");
    const auto chat = expectWireForm<Conversation>(R"({"_id":"c1","channelType":"PRIVATE","members":[{"username":"lan",
        "type":1,"avatar":"003","isOnline":true,"lastLoginAt":"2026-03-01T09:28:30.000Z","lastUsedDevice":0}],
        "count":0,"seens":[]})");
    // expectWireForm looks at the others of the outermost record only, so an unknown key within a
    // member has to be looked for here.
    EXPECT_EQ(chat.members.at(0).others, Json());
}

TEST(Wire, FootballLeavesOutWhatARowCannotShow)
{
    // The second game has no tournament, over team, rates or scores. It still keeps its wire form,
    // and only whole() leaves it out.
    const auto games = expectWireForm<FootballGames>(R"({"footballGames":[
        {"_id":"g1","host":"Huế","guest":"Vinh","kickOffTime":"2026-03-01T12:00:00.000Z",
            "footballTournament":{"_id":"t","nameEN":"Cup","nameVn":"Cúp","nameCN":"杯"},"overTeam":"Vinh",
            "finalGameRate":"0.5","overUnderRate":2.5,"countBet":3,"countMoney":70000,"hostScore":1,"guestScore":0,
            "isCanceled":false},
        {"_id":"g2","host":"Huế","guest":"Vinh","kickOffTime":"2026-03-01T12:00:00.000Z","countBet":0,
            "countMoney":0,"isCanceled":false}]})");
    ASSERT_EQ(games.whole().size(), 1U);
    // One rate came as the string "0.5" and the other as the number 2.5. Each keeps its kind on
    // the wire, and rateText gives plain text for both.
    EXPECT_EQ(rateText(games.whole()[0].finalGameRate), "0.5");
    EXPECT_EQ(rateText(games.whole()[0].overUnderRate), "2.5");

    const auto bets = expectWireForm<FootballBets>(R"({"footballBets":[
        {"_id":"b1","bettingType":2,"betHost":{"username":"lan","avatar":"003"},"money":20000,"hostChooseTeam":"over"},
        {"_id":"b2","bettingType":1,"betHost":{"username":"lan"},"betGuest":{"username":"minh"},"betGuestId":"m",
            "money":20000,"hostChooseTeam":"Huế"},
        {"_id":"b3","bettingType":1,"betHost":{"username":"lan"},"betGuestId":"m","money":1,"hostChooseTeam":"Huế"},
        {"_id":"b4","bettingType":1,"money":1,"hostChooseTeam":"Huế"}]})");
    // Two of the four bets remain. The first has a host and no guest, so it is open; the second
    // has both, so it is taken. The third has a guest's id without the guest, and the fourth has
    // no host.
    const auto whole = bets.whole();
    ASSERT_EQ(whole.size(), 2U);
    EXPECT_TRUE(!whole[0].isTaken() && whole[1].isTaken());
    expectWireForm<NewFootballBet>(R"({"footballGameId":"g1","bettingType":2,"money":20000,"hostChooseTeam":"over"})");
    expectWireForm<FootballPage>(R"({"pageSize":15,"pageIndex":2})");
}

TEST(Wire, Tournaments)
{
    // The two empty lists must be written as empty lists, too.
    const auto list = expectWireForm<TournamentList>(R"({"waiting":[{"_id":"t1","name":"Cup","nameVN":"Cúp",
        "nameEN":"Cup","nameCN":"杯","organizer":"V","status":0,"beginningTime":"2026-03-02T09:30:00.000Z","gameType":1,
        "awards":[{"quantity":1,"money":20000,"extraBonus":{"en":"a cup","vn":"một cúp"}}]}],"inProgress":[],
        "finished":[]})");
    EXPECT_EQ(list.waiting->front().awards.front().extraBonus->vn, "một cúp");
    // TournamentSummary has no field for "rounds", so the 5 goes to others, is written out again
    // and reaches the others of TournamentRef. Turning one record into the other through JSON thus
    // loses nothing.
    const auto kept = base::fromJson<TournamentSummary>(Json::parse(R"({"_id":"t","name":"C","rounds":5})").value());
    EXPECT_EQ(base::fromJson<TournamentRef>(base::toJson(kept)).others["rounds"], Json(5));
}

TEST(Wire, LogsHoldNoSecrets)
{
    // Secrets must be hidden at any depth, such as the password inside the list of tables. The key
    // "code" occurs twice: as a string it is hidden, like the code of a card, and as the number 7
    // it stays readable.
    const auto envelope = Envelope::decode(R"({"token":"SECRET","data":{"username":"lan","hashedPassword":"SECRET",
        "newPassword":"SECRET","fbAccessToken":"SECRET","code":"SECRET","serial":"SECRET","receipt":"SECRET",
        "tables":[{"password":"SECRET","code":7}]}})");
    const auto line = loggable(envelope.value());
    EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    EXPECT_NE(line.find(R"("code":7)"), std::string::npos) << line;
    // What is not secret has to remain, or an emptied line would pass too.
    EXPECT_NE(line.find("lan"), std::string::npos) << line;
}

TEST(CodeTables, NoTwoNamesShareANumber)
{
    for (const auto& table : {base::toJson(GROUP), base::toJson(TYPE), base::toJson(CODE), base::toJson(ERROR)}) {
        // Starting with 0 taken makes a name numbered 0 fail just like a duplicate. The insertion
        // reports false for a number already there.
        std::set<std::int64_t> taken{0};
        for (const auto& [name, number] : table.members())
            EXPECT_TRUE(taken.insert(number.asInteger().value()).second) << name;
    }
}

TEST(CodeTablesDeathTest, LoadingReplacesEveryNumber)
{
    // The loader gives the same text whichever table it is asked for. USER becomes 77 and the
    // nested US becomes 8, while names missing from the text, such as CARD, become absentCode
    // instead of keeping their old number. An absent code is left out when written, so "type"
    // disappears from both the envelope and its data. The result is returned as a bool because a
    // failed expectation in the child process would not reach the parent.
    const auto loadsOtherNumbers = [] {
        loadCodeTables([](const std::string&) { return *Json::parse(R"({"USER":77,"COUNTRY_CODES":{"US":8}})"); });
        return GROUP.USER == Group{77} && GAME_DATA.COUNTRY_CODES.US == 8 && GAME_DATA.CARD == absentCode &&
               Envelope{.group = GROUP.USER, .type = TYPE.NOOP, .data = Json::object({{"type", GAME_DATA.CARD}})}
                       .encode() == R"({"data":{},"group":77})";
    };
    // In a process of its own, as the tables are shared.
    EXPECT_EXIT(std::_Exit(loadsOtherNumbers() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace protocol
