/*
 * Follows the app from its start to the first usable screen, through unreachable, silent, slow and
 * failing servers, ended tokens, new versions and refused sign-ins. A test usually signs in once
 * so that credentials are stored, sets a fault on the link or the account, and starts the app
 * again. The order matters: a fault set before that first sign-in would stop it, and the log is
 * cleared after it so that only the requests of the next start are counted. AutomaticSignIn adds
 * the shared steps for sign-ins that the server refuses.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "local_server/Server.h"
#include "support/Journey.h"

namespace {

using namespace Constants;
using core::Language;
using Splash = Journey;

TEST_F(Splash, SaysWhenNoServerCanBeReachedAndItsButtonEndsTheApp)
{
    link().weather = rig::Link::Weather::Refusing;
    wait(1s);
    press(engine::Key::Back);
    expectText(MUI.NETWORK_IS_UNREACHABLE_LABEL);
    // The Back key pressed above must not end the app; only the button of the message does.
    EXPECT_FALSE(engine::runtime().isExitRequested());

    tapText(MUI.EXIT_BUTTON_LABEL);

    EXPECT_TRUE(engine::runtime().isExitRequested());
}

TEST_F(Splash, BlamesTheServerWhenTheRestOfTheNetworkAnswers)
{
    link().weather = rig::Link::Weather::Distrusted;

    // Another message than for a refusing network, since here the network works and only the
    // server cannot be used.
    waitText(MUI.CANNOT_CONNECT_TO_SERVER_LABEL);
}

TEST_F(Splash, AsksForTheEnvironmentUntilItIsAnsweredAndOpensOneSocket)
{
    signIn();
    restart();
    link().clearLog();
    link().latency = 700ms;
    link().loseReceived(TYPE.GET_ENVIRONMENT);
    // The lambda keeps its own counter: the first two requests get a 503, and the later ones pass
    // to the server.
    link().intercept = [failures = 2](const auto&) mutable -> std::optional<platform::HttpResponse> {
        return failures-- > 0 ? std::optional(platform::HttpResponse{503}) : std::nullopt;
    };

    waitUntil([&] { return scene() != SCR_SPLASH; }, 30s);

    EXPECT_EQ(scene(), SCR_GAME_CATEGORY);
    // Two answered with 503, one whose answer was lost and one that succeeded make four.
    EXPECT_EQ(sent(TYPE.GET_ENVIRONMENT).size(), 4U);
    // The repeated questions must not each go on to a token check and a socket of their own.
    EXPECT_EQ(sent(TYPE.REQUEST_TOKEN).size(), 1U);
    EXPECT_EQ(link().openSockets(), 1);
}

TEST_F(Splash, SaysSoWhenAFoundServerKeepsSilentAndGoesOnWhenItAnswersLate)
{
    const std::pair<const char*, std::function<void(bool)>> faults[] = {
        {"no environment",
         [&](bool on) {
             link().intercept = [on](const auto&) {
                 // A good status with JSON that breaks off: an answer that cannot be read has to
                 // count as no answer.
                 return on ? std::optional(platform::HttpResponse{200, R"({"group":)"}) : std::nullopt;
             };
         }},
        {"no token check", [&](bool on) { link().fate = [on] { return rig::Link::Fate{.isLost = on}; }; }},
    };
    for (const auto& [name, setFault] : faults) {
        SCOPED_TRACE(name);
        signIn();
        // Set after the sign-in, which needs a working server, and before the restart that is to
        // meet the fault.
        setFault(true);
        restart();
        // Nothing is said after 14 seconds, and the message is due within the next 4, so the limit
        // must lie between 14 and 18 seconds.
        wait(14s);
        EXPECT_FALSE(shows(MUI.CANNOT_CONNECT_TO_SERVER_LABEL));
        waitText(MUI.CANNOT_CONNECT_TO_SERVER_LABEL, 4s);

        setFault(false);

        waitScene(SCR_GAME_CATEGORY, 20s);
        expectNoText(MUI.CANNOT_CONNECT_TO_SERVER_LABEL);
        EXPECT_FALSE(engine::runtime().isExitRequested());
    }
}

TEST_F(Splash, SignsInAgainWhenTheTokenHasEndedAndTellsOfTheDailyBonus)
{
    signIn("lananh");
    stop();
    account("lananh").revokeToken();
    // Puts the last bonus one day back, so that today's is due again at the next sign-in.
    --account("lananh").lastBonusDay;
    link().clearLog();

    start();

    expectText("lananh " + MUI.HAS_LOGGED_IN_LABEL);
    expectText(MUI.GOT_BONUS_LABEL + " 500");
    EXPECT_EQ(scene(), SCR_GAME_CATEGORY);
    EXPECT_EQ(sent(TYPE.AUTHENTICATE_USER).size(), 1U);
}

TEST_F(Splash, ASlowSignInAfterARefusedTokenIsNotTakenForASilentServer)
{
    constexpr auto silenceLimit = 15s;
    signIn("lananh");
    stop();
    account("lananh").revokeToken();
    link().clearLog();
    // The token check takes half the time that a found server is given, and the sign-in after it the rest and more.
    link().fate = [first = true]() mutable { return rig::Link::Fate{.delay = std::exchange(first, false) ? 8s : 0s}; };

    start();
    waitUntil([&] { return !sent(TYPE.AUTHENTICATE_USER).empty(); }, silenceLimit);
    link().weather = rig::Link::Weather::Silent;
    // The log was cleared before the start, so its first entry marks when the server was found.
    const auto found = link().log().front().time;
    // Waits until one second past the limit, counted from that entry. If 8 seconds have gone by,
    // 15 + 1 - 8 leaves 8 more.
    wait(found + silenceLimit + 1s - engine::now());
    EXPECT_FALSE(shows(MUI.CANNOT_CONNECT_TO_SERVER_LABEL));

    link().weather = rig::Link::Weather::Clear;
    waitScene(SCR_GAME_CATEGORY);
    EXPECT_FALSE(engine::runtime().isExitRequested());
}

TEST_F(Splash, TheFirstStartOfANewVersionPassesTheSignInScreen)
{
    for (const bool isTokenGood : {true, false}) {
        signIn("lananh");
        // A stored version other than the running one makes this start count as the first of a new
        // version.
        global().settings.currentVersion = "0.9";
        if (!isTokenGood)
            account("lananh").revokeToken();
        link().clearLog();

        restart();

        waitScene(SCR_LOGIN);
        EXPECT_TRUE(sent(TYPE.AUTHENTICATE_USER).empty());
        // The token is dropped even when the server would still have accepted it.
        EXPECT_FALSE(phone().credentials.secrets.contains("token"));
    }
}

TEST_F(Splash, TheLanguageFollowsANewCountryButOtherwiseStaysAsChosen)
{
    const auto languageAfterStartIn = [&](const std::string& country) {
        console("country " + country);
        restart();
        waitScene(SCR_LOGIN);
        return core::currentLanguage();
    };

    EXPECT_EQ(languageAfterStartIn("VIET_NAM"), Language::Vietnamese);
    expectText("Đăng nhập");
    EXPECT_EQ(languageAfterStartIn("TAIWAN"), Language::Chinese);
    tapText(MUI.LANGUAGE_LABEL);
    tapText(MUI.ENGLISH_LABEL);
    // The country is the same as at the last start, so the language picked by hand stays.
    EXPECT_EQ(languageAfterStartIn("TAIWAN"), Language::English);
    EXPECT_EQ(languageAfterStartIn("HONGKONG"), Language::English);
}

class AutomaticSignIn : public Journey {
protected:
    // For each error that ends automatic sign-in: signs in, makes the server refuse the next
    // attempt, and loses the connection in the caller's way. The client must then try once, forget
    // its credentials and show the sign-in screen.
    void expectEachFinalRefusalToOpenTheSignInScreen(const std::function<void()>& loseConnection)
    {
        for (const auto error :
             {ERROR.INVALID_USERNAME_OR_PASSWORD, ERROR.UNKNOWN_ACCOUNT, ERROR.USER_IS_DISABLED_BY_ADMIN}) {
            SCOPED_TRACE(static_cast<int>(error));
            // The refusal of the round before is still in place and would stop this sign-in.
            link().intercept = {};
            signIn("lananh");
            refuseSignIns(error);

            loseConnection();
            waitScene(SCR_LOGIN, 20s);
            // Leaves time for a second attempt, which the count below would reveal.
            wait(12s);

            EXPECT_EQ(sent(TYPE.AUTHENTICATE_USER).size(), 1U);
            EXPECT_TRUE(phone().credentials.secrets.empty());
        }
    }

    // Call it after signing in as lananh: it ends that account's token, which forces a new
    // sign-in, and clears the log so that only later attempts count.
    void refuseSignIns(protocol::Error error)
    {
        protocol::ServerMessage refusal{GROUP.USER, TYPE.AUTHENTICATE_USER, CODE.FAILED_REQUEST};
        refusal.error = {error};
        link().intercept = [refusal](const platform::HttpRequest& request) -> std::optional<platform::HttpResponse> {
            // Other requests pass to the server, so the client gets as far as the sign-in before
            // it is refused.
            if (protocol::Envelope::decode(request.body).value().type != refusal.type)
                return std::nullopt;
            return platform::HttpResponse{200, refusal.encode()};
        };
        account("lananh").revokeToken();
        link().clearLog();
    }
};

TEST_F(AutomaticSignIn, RefusedOnTheSplashScreenIsNotTriedAgain)
{
    expectEachFinalRefusalToOpenTheSignInScreen([&] { restart(); });
}

TEST_F(AutomaticSignIn, RefusedAwayFromTheSplashScreenIsNotTriedAgain)
{
    expectEachFinalRefusalToOpenTheSignInScreen([&] { link().cut(); });
}

TEST_F(AutomaticSignIn, OutlastsAFaultOfTheServer)
{
    signIn("lananh");
    // Not a final refusal: the client keeps its credentials and tries again, and succeeds once the
    // interception is gone.
    refuseSignIns(ERROR.SERVER_SYSTEM_ERROR);
    restart();
    waitUntil([&] { return sent(TYPE.AUTHENTICATE_USER).size() == 2; }, 20s);

    link().intercept = {};

    waitScene(SCR_GAME_CATEGORY);
}

}  // namespace
