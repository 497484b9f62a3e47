/*
 * Checks how the user, cookies, settings, message and new-user records travel between global() and
 * the platform's file store. A test usually writes raw JSON or sets fields in global(), runs a
 * load or a save, then looks at the fields or at the file text. Secrets are followed separately:
 * they may be in memory and come back after a restart, but must not show up in a file after a
 * save. A load within the same run and a restart() are different cases here, since values held in
 * memory outlast the first and not the second.
 */
#include "core/records/Storage.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Account.h"
#include "core/util/Files.h"
#include "core/util/GameRules.h"
#include "support/ViewTest.h"

namespace core {
namespace {

using base::Json;
using Constants::GAME_ID::CHINESE_CHESS;
using Constants::GAME_ID::GOMOKU;

// Tests that damage or extend every record loop over this list, so a new record file is covered by
// them once it is named here.
constexpr const char* recordFiles[] = {"user.dat", "cookies.dat", "settings.dat", "message.dat", "BonusNewUser.dat"};

class Storage : public ViewTest {
protected:
    static platform::Files& files() { return global().platform.files; }

    // Replaces one file and loads all records; files written earlier in the test stay in place, so
    // several can be prepared before a single load.
    static void startWith(const char* file, const std::string& content)
    {
        files().write(file, content);
        loadRecords();
    }

    // Every credential and password set here contains the word "secret", which is what
    // expectNoSecretInDocuments() searches for. A new confidential field needs a value with that
    // word too, or a leak of it would go unnoticed.
    static void signInAtPrivateTable()
    {
        global().user.username = "lan";
        global().user.hashedPassword = "secret-hash";
        global().user.fbAccessToken = "secret-facebook";
        global().user.password = "secret-typed";
        global().cookies.token = "secret-token";
        global().cookies.chineseChess = {.tableId = protocol::Id(7), .password = "secret-table"};
    }

    // Scans every file in the store, not just the known records, so a secret written under an
    // unexpected name is found as well.
    static void expectNoSecretInDocuments()
    {
        for (const std::string& name : files().list())
            EXPECT_EQ(files().read(name)->find("secret"), std::string::npos) << *files().read(name);
    }

    // Turns the five records into one JSON array, so that a single comparison covers each field
    // that toJson() writes.
    static Json allRecords()
    {
        const Global& app = global();
        return Json::array({base::toJson(app.user), base::toJson(app.cookies), base::toJson(app.settings),
                            base::toJson(app.message), base::toJson(app.bonusNewUser)});
    }
};

// The two empty pictures exist before the load, so a final count of 2 means that loading added no
// record file. With no settings file the language is English.
TEST_F(Storage, AFirstStartGivesDefaultsAndWritesNothing)
{
    files().write("u12.png", "");
    startWith("123_n.jpg", "");

    const Global& app = global();
    EXPECT_EQ(app.cookies.version, 3);
    EXPECT_TRUE(app.cookies.isPinTopBar);
    EXPECT_EQ(app.cookies.settingsOf(GOMOKU).time.size(), 8U);
    EXPECT_EQ(app.settings.language, Language::English);
    EXPECT_EQ(app.settings.amountAvatarStore, 2);
    EXPECT_TRUE(app.bonusNewUser.isNewUser);
    EXPECT_EQ(files().list().size(), 2U);
}

// The first load creates the cookies in memory and the save stores them. The second load must not
// take that fresh record for an old one, because an upgrade would put timesPlaying back to 0 and
// clear the pin.
TEST_F(Storage, ANewCookiesRecordKeepsItsCountersAndPinAtTheNextStart)
{
    loadRecords();
    global().cookies.timesPlaying = 1;
    saveCookies();
    loadRecords();
    EXPECT_EQ(global().cookies.timesPlaying, 1);
    EXPECT_TRUE(global().cookies.isPinTopBar);
}

// The samples are an empty file, an object cut off in the middle of a string, valid JSON that is
// no object, and bytes that are not UTF-8. The defaults are captured before any file is written,
// so the comparison does not depend on a damaged load.
TEST_F(Storage, DamagedFilesGiveDefaults)
{
    const Json defaults = allRecords();
    for (const char* damaged : {"", R"({"username":"la)", "[1,2]", "42", "null", "\xFF\xFE"}) {
        for (const char* file : recordFiles)
            files().write(file, damaged);
        loadRecords();
        EXPECT_EQ(allRecords(), defaults) << damaged;
    }
}

// One bad field must not spoil its neighbours: username and sound are still read from files whose
// other fields are unusable. A settings file with an unknown language gives Vietnamese, unlike a
// first start without the file, which gives English.
TEST_F(Storage, FieldsOfTheWrongTypeReadAsAbsent)
{
    files().write("user.dat", R"({"username":"lan","money":"much","avatar":7,"level":{},"hashedPassword":[]})");
    files().write("cookies.dat", R"({"version":3,"gameSettings":[],"gameItems":1,"chineseChess":"x","rateApp":0})");
    startWith("settings.dat", R"({"language":"../en","graphicsPath":false,"sound":true})");

    const Global& app = global();
    EXPECT_EQ(app.user.username, "lan");
    EXPECT_EQ(app.user.avatar, "000");
    EXPECT_EQ(app.user.level.size(), 2U);
    EXPECT_EQ(app.user.hashedPassword, std::nullopt);
    EXPECT_EQ(app.cookies.gameItems.size(), 2U);
    EXPECT_FALSE(app.cookies.settingsOf(CHINESE_CHESS).bet.empty());
    EXPECT_EQ(app.settings.language, Language::Vietnamese);
    EXPECT_EQ(app.settings.graphicsPath, "003");
    EXPECT_TRUE(app.settings.sound);
    EXPECT_FALSE(app.settings.music);
}

// Without a version, the counters, the pin and the game items are all replaced; from version 2 the
// items are kept but timesPlaying 4 becomes 0 and the pin is cleared; version 3 keeps everything.
// In each case the version in memory ends as 3.
TEST_F(Storage, OlderCookiesAreUpgraded)
{
    const struct {
        // Holds the whole JSON member with its trailing comma, so that it can be spliced in after
        // the opening brace; an empty string leaves the member out.
        std::string version;
        bool keepsCountersAndPin;
        std::size_t gameItems;
    } cases[] = {{"", false, 2}, {R"("version":2,)", false, 1}, {R"("version":3,)", true, 1}};

    for (const auto& [version, keepsCountersAndPin, gameItems] : cases) {
        SCOPED_TRACE(version);
        startWith("cookies.dat", "{" + version + R"("timesPlaying":4,"isPinTopBar":true,"gameItems":[{"gameId":9}]})");
        const Cookies& cookies = global().cookies;
        EXPECT_EQ(cookies.version, 3);
        EXPECT_EQ(cookies.timesPlaying, keepsCountersAndPin ? 4 : 0);
        EXPECT_EQ(cookies.isPinTopBar, keepsCountersAndPin);
        EXPECT_EQ(cookies.gameItems.size(), gameItems);
    }
}

// When the stored settings hold nothing but Gomoku, the load discards them: the stake list {1} is
// saved, yet the default list comes back.
TEST_F(Storage, CaroSettingsAloneAreReplacedByTheDefaults)
{
    global().cookies.gameSettings = {{GOMOKU, {.bet = {1}}}};
    saveCookies();
    loadRecords();
    EXPECT_EQ(global().cookies.settingsOf(GOMOKU).bet, defaultGameSettings().bet);
}

// The members that the program doesn't know must be carried through reading and writing, so a save
// cannot simply build each document from the known fields.
TEST_F(Storage, UnknownKeysSurviveALoadAndASave)
{
    for (const char* file : recordFiles)
        files().write(file, R"({"future":{"a":[1]}})");
    loadRecords();
    saveRecords();
    saveBonusNewUser();

    for (const char* file : recordFiles) {
        EXPECT_EQ(Util::jsonRead(file)["future"].dump(), R"({"a":[1]})") << file;
        EXPECT_TRUE(files().read(file)->ends_with("}\n")) << file;
    }
    // The file held no dateSeenNotification, so finding 0 there shows that the message record was
    // really written again and not just left untouched.
    EXPECT_EQ(Util::jsonRead("message.dat")["dateSeenNotification"], Json(0));
}

// The first text is complete and lacks the line break that ends a saved record, so even a rewrite
// with equal values would change it and fail the comparison. In the second text isViewed is a
// string; it reads as true, and that mended value must reach the file during the load.
TEST_F(Storage, TheMessagesAreWrittenBackAtTheStartOnlyWhenReadingMendedThem)
{
    const std::string whole =
        R"({"announcement": {}, "dateSeenNotification": 7, "isViewed": false, "notification": []})";
    startWith("message.dat", whole);
    EXPECT_EQ(files().read("message.dat"), whole);

    startWith("message.dat", R"({"dateSeenNotification": 7, "isViewed": "no"})");
    EXPECT_EQ(Util::jsonRead("message.dat")["isViewed"], Json(true));
}

// The files are searched twice, once after the pin setter and once after the full save, so that
// neither way of writing may leak a secret. After the restart the hash and both tokens are back,
// the typed password and the table password are gone, and the table id, which is no secret,
// remains.
TEST_F(Storage, CredentialsSurviveARestartOutsideTheDocumentsAndPasswordsDoNot)
{
    signInAtPrivateTable();
    Util::updateIsPinTopDeathChessBar(false);
    expectNoSecretInDocuments();
    saveRecords();
    expectNoSecretInDocuments();

    restart();
    EXPECT_EQ(global().user.hashedPassword, "secret-hash");
    EXPECT_EQ(global().user.fbAccessToken, "secret-facebook");
    EXPECT_EQ(global().cookies.token, "secret-token");
    EXPECT_EQ(global().user.password, std::nullopt);
    EXPECT_EQ(global().cookies.chineseChess.password, std::nullopt);
    EXPECT_EQ(global().cookies.chineseChess.tableId, protocol::Id(7));
}

// Here loadRecords() runs without a restart, so the load must leave the two passwords in memory
// alone although no file supplies them.
TEST_F(Storage, AResumeKeepsThePasswordsThatAreNeverStored)
{
    signInAtPrivateTable();
    saveRecords();
    loadRecords();
    EXPECT_EQ(global().user.password, "secret-typed");
    EXPECT_EQ(global().cookies.chineseChess.password, "secret-table");
}

// The secrets are first read from the documents themselves. The next save must take them out of
// the files, and the restart then shows that the hash and the token come from elsewhere.
TEST_F(Storage, SecretsInTheFilesOfAnEarlierVersionMoveToTheCredentialStorage)
{
    files().write("user.dat", R"({"hashedPassword":"secret-hash","password":"secret-typed"})");
    startWith("cookies.dat", R"({"token":"secret-token","chineseChess":{"password":"secret-table"}})");
    EXPECT_EQ(global().user.password, "secret-typed");

    saveRecords();
    expectNoSecretInDocuments();
    restart();
    EXPECT_EQ(global().user.hashedPassword, "secret-hash");
    EXPECT_EQ(global().cookies.token, "secret-token");
}

// Clearing for "lan", the name already signed in, changes nothing, while "minh" resets the user,
// the messages and the settings. The language and the cookie token are the exceptions that outlive
// the change of user.
TEST_F(Storage, AnotherUserSigningInForgetsTheLastOneButNotTheLanguage)
{
    signInAtPrivateTable();
    global().settings = {.sound = false, .language = Language::Chinese, .graphicsPath = "001"};
    global().message.notification = {{.en = "Welcome"}};
    saveRecords();
    saveMessage();

    Util::clearCookiesData("lan");
    EXPECT_EQ(global().user.hashedPassword, "secret-hash");

    Util::clearCookiesData("minh");
    loadRecords();
    const Global& app = global();
    EXPECT_EQ(app.user.username, "");
    EXPECT_EQ(app.user.hashedPassword, std::nullopt);
    EXPECT_EQ(app.user.fbAccessToken, std::nullopt);
    EXPECT_TRUE(app.message.notification.empty());
    EXPECT_TRUE(app.settings.sound);
    EXPECT_EQ(app.settings.graphicsPath, "003");
    EXPECT_EQ(app.settings.language, Language::Chinese);
    EXPECT_EQ(app.cookies.token, "secret-token");
}

// The second profile carries just a phone, so the email is erased, but the money and the name's
// hash code, 97 + 98 = 195, stay. The amount of five thousand million would not fit in 32 bits.
TEST_F(Storage, AProfileErasesThePersonalDataThatItLacksButNotTheRuby)
{
    Util::setProfile(protocol::Profile{.username = "ab", .money = 5'000'000'000, .email = "ab@mail.example"});
    Util::setProfile(protocol::Profile{.phone = "0900"});

    loadRecords();
    const User& user = global().user;
    EXPECT_EQ(user.usernameHashCode, 'a' + 'b');
    EXPECT_EQ(user.money, 5'000'000'000);
    EXPECT_EQ(user.email, std::nullopt);
    EXPECT_EQ(user.phone, "0900");
}

}  // namespace
}  // namespace core
