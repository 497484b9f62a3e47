/*
 * Builds the part of a sign-in request that describes this client, and takes in the answer. A
 * success stores the token, spreads the answer over the globals, then fires a notice and opens the
 * socket. A failure drops the Facebook token or fires a notice of its own. The new game settings
 * borrow their times from the stored ones, so they are worked out before those are replaced.
 */
#include "core/network/SignIn.h"

#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/ResourceProvider.h"
#include "core/constants/Device.h"
#include "core/constants/Edition.h"
#include "core/util/Account.h"
#include "core/util/Assets.h"

namespace core {
namespace {

using namespace Constants;
using GameSettingsByGame = std::map<protocol::GameId, protocol::GameSettings>;

// Copied field by field, since the two types spell several names differently.
protocol::GameSettings settingsFrom(const protocol::GameOptions& options, const std::vector<std::chrono::seconds>& time)
{
    protocol::GameSettings settings;
    settings.bet = options.bets;
    settings.time = time;
    settings.takeRatios = options.takeRatios;
    settings.minNormalBet = options.minNormalBet;
    settings.minVipBet = options.minVipBet;
    settings.normalRoomRequirement = options.normalRoomRequirement;
    settings.vipRoomRequirement = options.vipRoomRequirement;
    settings.beginerBet = options.beginnerBet;
    settings.amatuerBet = options.amateurBet;
    settings.professionalBet = options.professtionalBet;
    settings.masterBet = options.masterBet;
    return settings;
}

/// Options carry no game times: those of Chinese chess serve every game until the environment is asked for again.
GameSettingsByGame gameSettingsFrom(const std::optional<std::vector<protocol::GameOptions>>& options)
{
    // Missing options give both games the defaults. A list that is present but empty is something
    // else: it leaves no settings for any game.
    if (!options)
        return {{GAME_ID::CHINESE_CHESS, defaultGameSettings()}, {GAME_ID::GOMOKU, defaultGameSettings()}};

    // Still the settings from before this sign-in, as apply replaces them only after this function
    // returns. If they hold no times, the default ones serve.
    auto time = global().cookies.settingsOf(GAME_ID::CHINESE_CHESS).time;
    if (time.empty())
        time = defaultGameSettings().time;

    GameSettingsByGame settings;
    for (const auto& game : *options)
        settings[game.gameId] = settingsFrom(game, time);
    return settings;
}

void apply(const protocol::SignInAnswer& answer)
{
    auto& cookies = global().cookies;
    cookies.serverVersion = answer.serverVersion;
    Util::setProfile(answer.profile);
    global().resourceProvider->downloadAvatarlist(cookies.avatarList);
    cookies.payment = answer.payment;
    if (answer.announceBonusPolicy)
        global().alert->show(Util::localized(*answer.announceBonusPolicy), {MUI.DISMISS_BUTTON_LABEL});
    cookies.gameSettings = gameSettingsFrom(answer.options);
    // Zero does not overwrite a bonus that is already noted.
    if (answer.dailyLoginBonus > 0)
        global().tmp.dailyLoginBonus = answer.dailyLoginBonus;
}

void accept(const protocol::ServerMessage& message)
{
    // Comes first, so that whatever is sent from here on carries the new token. It is part of the
    // message and not of its data, so an answer without data signs the user in as well.
    global().cookies.token = message.token;
    if (const auto answer = message.dataAs<std::optional<protocol::SignInAnswer>>())
        apply(*answer);
    // Listeners run before isAuth is set and before the socket is asked for.
    global().notice->fire(UserNotice::AUTHENTICATE_SUCCESSFUL);
    global().network->isAuth = true;
    global().network->tcpConnect();
}

void refuse(const protocol::ServerMessage& message)
{
    const auto error = message.errorType();
    // Any failure of a social sign-in, and an unknown account in either kind, only drops the
    // Facebook token and fires no notice from here.
    if (message.type == TYPE.SOCIAL_AUTH || error == ERROR.UNKNOWN_ACCOUNT) {
        global().user.fbAccessToken.reset();
        return;
    }

    // SERVER_SYSTEM_ERROR is also handled by errorCallback, which fires a network notice; this one
    // is about the sign-in. An error that is not listed here stays without a user notice.
    const std::map<protocol::Error, UserNotice> notices{
        {ERROR.INVALID_USERNAME_OR_PASSWORD, UserNotice::INVALID_USERNAME_OR_PASSWORD},
        {ERROR.AUTH_TOKEN_EXPIRED, UserNotice::AUTH_TOKEN_EXPIRED},
        {ERROR.SERVER_SYSTEM_ERROR, UserNotice::SERVER_SYSTEM_ERROR},
    };
    if (const auto found = notices.find(error); found != notices.end())
        global().notice->fire(found->second);
}

}  // namespace

protocol::SignInRequest signInRequest()
{
    protocol::SignInRequest request;
    request.clientDevice = {.type = DEVICE, .platformVersion = PLATFORM_VERSION, .cpuArc = ARCH};
    request.store = STORE;
    request.latestAnnouncementDate = global().message.announcement["latestAt"];
    return request;
}

// A message that has neither succeeded nor failed changes nothing.
void handleSignInAnswer(const protocol::ServerMessage& message)
{
    if (message.succeeded())
        accept(message);
    else if (message.failed())
        refuse(message);
}

}  // namespace core
