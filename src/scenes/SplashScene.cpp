#include "scenes/SplashScene.h"

#include "core/Alert.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Assets.h"
#include "engine/Picture.h"
#include "platform/Sound.h"
#include "scenes/Environment.h"
#include "views/HomeBackground.h"
#include "views/Label.h"
#include "views/Spinner.h"

namespace scenes {
namespace {

constexpr auto environmentRetryPeriod = 1s;
/// How long a server that was found may keep the environment and the token check back before the player is told.
constexpr auto silenceLimit = 15s;
constexpr Size nameSize{174, 68};
constexpr double creditPitch = 20;
/// Past the splash's first painting, which the sound device's opening would otherwise hold up.
constexpr auto soundPreparationDelay = std::chrono::ceil<engine::Duration>(engine::Frames(2));

struct Locale {
    int countryCode;
    core::Language language;
};

Locale localeOf(int countryCode)
{
    const auto& countries = GAME_DATA.COUNTRY_CODES;
    if (countryCode == countries.VIET_NAM)
        return {countries.VIET_NAM, core::Language::Vietnamese};
    if (countryCode == countries.CHINA || countryCode == countries.TAIWAN || countryCode == countries.HONGKONG)
        return {countries.CHINA, core::Language::Chinese};
    return {countries.US, core::Language::English};
}

/// The language follows the country only when the country changes, so that the user's own choice survives a start.
void followCountry(int countryCode)
{
    const Locale locale = localeOf(countryCode);
    if (std::exchange(global().settings.countryCode, locale.countryCode) != locale.countryCode)
        Util::setLanguage(locale.language);
}

/// The alert of a start that is held up. Its one button ends the app.
void alertToExit(const std::string& text, const base::Lifetime& lifetime)
{
    global().alert->show(text, {MUI.EXIT_BUTTON_LABEL}, {lifetime, [](int) { engine::runtime().requestExit(); }});
}

/// The first start of every version passes the sign-in screen.
bool isNewVersion()
{
    return global().settings.currentVersion != VERSION;
}

}  // namespace

void SplashScene::createScene()
{
    BaseScene::createScene();
    global().suggestUserChangePass = true;
    addArtwork();
    // The pictures are decoded on the workers while the credits load the fonts.
    engine::runtime().pictures().startExpected();
    addCredits();
}

void SplashScene::addArtwork()
{
    addHomeBackground(group());
    group().addImage(Util::getLocalizedImagePath("icon_velmar.png"), nameSize, {CENTER_X, CENTER_Y});
    addSmallSpinner(group(), {CENTER_X, CENTER_Y + (nameSize.height + STANDARD_SIZE) / 2});
}

void SplashScene::addCredits()
{
    const auto addLine = [this](const std::string& text, double aboveBottom) {
        group().add<Label>({.text = text, .at = {CENTER_X, HEIGHT - aboveBottom}, .textColor = COLOR::BLACK});
    };
    addLine(std::string("version ") + VERSION, 2 * creditPitch);
    addLine("© The Velmarind team", creditPitch);
}

void SplashScene::enterScene()
{
    listenToServer();
    listenToNotices();
    if (global().settings.music || global().settings.sound)
        engine::after(soundPreparationDelay, lifetime(), [] { global().platform.sound.prepare(); });

    const auto onFound = [this] {
        getEnvironment();
        timerGetEnvironment_.every(environmentRetryPeriod, [this] { getEnvironment(); });
        silence_.once(silenceLimit, [this] { reportSilentServer(); });
    };
    global().network->pingTavoroServer({lifetime(), onFound}, {lifetime(), [this] { reportNoServer(); }});
}

void SplashScene::exitScene()
{
    timerGetEnvironment_.stop();
    silence_.stop();
    // The road went on after all.
    global().alert->withdraw(MUI.CANNOT_CONNECT_TO_SERVER_LABEL);
}

void SplashScene::getEnvironment()
{
    // Requests wait for one another, so asking again behind a slow one would only lengthen the queue.
    if (!std::exchange(isAsking_, true))
        requestEnvironment({lifetime(), [this] { isAsking_ = false; }});
}

void SplashScene::serverCallback(const ServerMessage& message)
{
    if (message.is(GROUP.COMMON, TYPE.GET_ENVIRONMENT) && message.hasData())
        applyEnvironment(message.dataAs<protocol::Environment>());
}

void SplashScene::applyEnvironment(const protocol::Environment& environment)
{
    storeGameEnvironment(environment);
    global().uiConfig = environment.uiConfig;
    if (environment.countryCode)
        followCountry(*environment.countryCode);

    if (environment.settings) {
        timerGetEnvironment_.stop();
        global().network->isAuth = true;
        global().network->tcpConnect();
    }
}

void SplashScene::reportNoServer()
{
    global().network->tcpClose(core::CloseReason::NoServer);
    const auto explain = [this](bool isOnline) {
        alertToExit(isOnline ? MUI.CANNOT_CONNECT_TO_SERVER_LABEL : MUI.NETWORK_IS_UNREACHABLE_LABEL, lifetime());
    };
    global().network->pingGoogle({lifetime(), explain});
}

/// Said as when no server answers, but nothing stops asking, so that a server that answers late still leads on.
void SplashScene::reportSilentServer()
{
    alertToExit(MUI.CANNOT_CONNECT_TO_SERVER_LABEL, lifetime());
}

void SplashScene::connectedToServerCallback()
{
    if (isNewVersion()) {
        gotoLogin();
        return;
    }
    announceSignIn();
    gotoCategory();
}

void SplashScene::invalidTokenCallback()
{
    silence_.stop();
    if (isNewVersion() || !signInAgain())
        gotoLogin();
}

void SplashScene::invalidUsernameOrPasswordCallback()
{
    forgetCredentials();
    gotoLogin();
}

void SplashScene::authTokenExpired()
{
    global().user.fbAccessToken.reset();
    gotoLogin();
}

}  // namespace scenes
