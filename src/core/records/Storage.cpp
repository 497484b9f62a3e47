#include "core/records/Storage.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Assets.h"
#include "core/util/Files.h"
#include "platform/Credentials.h"
#include "platform/Files.h"

#include <algorithm>

namespace core {
namespace {

using base::Json;

constexpr const char* userFile = "user.dat";
constexpr const char* cookiesFile = "cookies.dat";
constexpr const char* settingsFile = "settings.dat";
constexpr const char* messageFile = "message.dat";
constexpr const char* bonusNewUserFile = "BonusNewUser.dat";

// The names of the secrets, in the credential storage and in the files of earlier versions.
constexpr const char* hashedPasswordKey = "hashedPassword";
constexpr const char* fbAccessTokenKey = "fbAccessToken";
constexpr const char* tokenKey = "token";
constexpr const char* passwordKey = "password";

/// Keeps the secrets of an old file from passing for unknown keys, which would be written back.
Json withoutSecrets(Json stored)
{
    for (const char* key : {hashedPasswordKey, fbAccessTokenKey, tokenKey, passwordKey})
        stored.set(key, {});
    return stored;
}

std::optional<std::string> readCredential(const char* key, const Json& stored)
{
    const auto credential = global().platform.credentials.read(key);
    return credential ? credential : stored[key].asString();
}

void writeCredential(const char* key, const std::optional<std::string>& value)
{
    if (value)
        global().platform.credentials.store(key, *value);
    else
        global().platform.credentials.remove(key);
}

User readUser()
{
    const Json stored = Util::jsonRead(userFile);
    auto user = base::fromJson<User>(withoutSecrets(stored));
    user.hashedPassword = readCredential(hashedPasswordKey, stored);
    user.fbAccessToken = readCredential(fbAccessTokenKey, stored);
    user.password = stored[passwordKey].asString();
    return user;
}

void upgrade(Cookies& cookies)
{
    if (cookies.version >= COOKIES_VERSION)
        return;
    if (!cookies.version)
        cookies.gameItems = defaultGameItems();
    cookies.version = COOKIES_VERSION;
    cookies.paymentList = Json::array();
    cookies.timesPlaying = 0;
    cookies.timesPlayingForGameScreen = 0;
    cookies.isPinTopBar = false;
}

Cookies readCookies()
{
    const Json stored = Util::jsonRead(cookiesFile);
    Cookies cookies;
    if (stored.isObject()) {
        cookies.isPinTopBar = cookies.isFirstStarting = false;  // A flag that the file lacks is off.
        base::readJson(withoutSecrets(stored), cookies);
        upgrade(cookies);
    } else {
        // A new record is of the present format; unmarked, the next start would upgrade it and reset its counters.
        cookies.version = COOKIES_VERSION;
    }
    if (!cookies.gameSettings.contains(Constants::GAME_ID::CHINESE_CHESS)) {
        cookies.gameSettings[Constants::GAME_ID::CHINESE_CHESS] = defaultGameSettings();
        cookies.gameSettings[Constants::GAME_ID::GOMOKU] = defaultGameSettings();
    }
    cookies.token = readCredential(tokenKey, stored);
    return cookies;
}

int countPictures()
{
    const auto isPicture = [](const std::string& name) {
        return name.find(".png") != std::string::npos || name.find(".jpg") != std::string::npos;
    };
    return static_cast<int>(std::ranges::count_if(global().platform.files.list(), isPicture));
}

Settings readSettings()
{
    const Json stored = Util::jsonRead(settingsFile);
    if (!stored.isObject())
        return {.countryCode = Constants::GAME_DATA.COUNTRY_CODES.US, .amountAvatarStore = countPictures()};

    Settings settings{.music = false, .sound = false, .language = Language::Vietnamese};  // Where the file is silent.
    base::readJson(stored, settings);
    if (!stored["amountAvatarStore"].asInteger())
        settings.amountAvatarStore = countPictures();
    return settings;
}

// The two passwords that are never stored would not survive a resume without being carried over.

void loadUser()
{
    const User before = std::exchange(global().user, readUser());
    if (before.password && before.username == global().user.username)
        global().user.password = before.password;
}

void loadCookies()
{
    const ChineseChessCookie before = std::exchange(global().cookies, readCookies()).chineseChess;
    if (ChineseChessCookie& table = global().cookies.chineseChess; table.tableId == before.tableId)
        table.password = before.password;
}

void loadMessage()
{
    const Json stored = Util::jsonRead(messageFile);
    global().message = base::fromJson<MessageStore>(stored);
    // Written back only when reading mended it: a write waits for the disk, and the start goes on to the splash.
    if (stored.isObject() && base::toJson(global().message) != stored)
        saveMessage();
}

}  // namespace

void loadRecords()
{
    global().bonusNewUser = base::fromJson<BonusNewUser>(Util::jsonRead(bonusNewUserFile));
    loadUser();
    loadCookies();
    global().settings = readSettings();
    loadMessage();
    Constants::setTexts(Util::getMuiFile());
}

void saveRecords()
{
    saveUser();
    saveSettings();
    saveCookies();
}

void saveUser()
{
    const User& user = global().user;
    writeCredential(hashedPasswordKey, user.hashedPassword);
    writeCredential(fbAccessTokenKey, user.fbAccessToken);

    Json json = base::toJson(user);
    if (user.username.empty())
        json.set("username", {});
    Util::jsonWrite(json, userFile);
}

void saveSettings()
{
    Util::jsonWrite(base::toJson(global().settings), settingsFile);
}

void saveCookies()
{
    writeCredential(tokenKey, global().cookies.token);
    Util::jsonWrite(base::toJson(global().cookies), cookiesFile);
}

void saveMessage()
{
    Util::jsonWrite(base::toJson(global().message), messageFile);
}

void saveBonusNewUser()
{
    Util::jsonWrite(base::toJson(global().bonusNewUser), bonusNewUserFile);
}

}  // namespace core
