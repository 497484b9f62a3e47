/*
 * Puts the signed-in app through cuts, a slow link, ended tokens and a stop, with a local server
 * at the other end. Each test signs in as lananh, disturbs the link or the account through the
 * fixture, then checks what the app sent, shows or has stored. State set on the server side counts
 * as proof only once it has reached the app over the link.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "local_server/Server.h"
#include "scenes/Navigation.h"
#include "support/Journey.h"

namespace {

using namespace Constants;
using Connection = Journey;

TEST_F(Connection, ComesBackByItselfAfterACut)
{
    signIn("lananh");
    link().cut();
    // The old connection must be gone first, or the wait below could end at once on it.
    ASSERT_FALSE(server().connections().of("lananh"));

    waitUntil([&] { return server().connections().of("lananh").has_value(); });
    console("ruby lananh 4321");

    EXPECT_EQ(global().user.money, 4321);
}

TEST_F(Connection, CarriesMessagesWholeOverASlowLinkThatSplitsThem)
{
    signIn("lananh");
    link().latency = 300ms;
    link().readLimit = 97;
    link().writeLimit = 23;
    link().clearLog();
    // Set at the server only, so the profile can show 777 only through an answer that was put
    // together whole.
    account("lananh").money = 777;
    protocol::Profile profile;
    // Declared after the profile, so it is destroyed first, while the callback's reference is
    // still valid.
    const base::Lifetime lifetime;
    global().network->addCallback(lifetime, [&](const protocol::ServerMessage& message) {
        if (message.type == TYPE.GET_PROFILE)
            profile = message.dataAs<protocol::Profile>();
    });

    global().network->tcpSend({GROUP.USER, TYPE.GET_PROFILE, protocol::UserRequest{"lananh"}});
    waitUntil([&] { return profile.money == 777; });

    EXPECT_EQ(sent(TYPE.GET_PROFILE).size(), 1U);
}

TEST_F(Connection, AnEndedTokenWithoutCredentialsLeadsToTheSignInEvenFromTheNextScreen)
{
    signIn("lananh");
    // Without the hash the app cannot sign in again by itself, so the ended token has to be told.
    global().user.hashedPassword.reset();
    console("invalidate lananh");
    link().cut();
    waitText(MUI.TOKEN_IS_INVALID_LABEL, 10s);

    scenes::fadeTo(SCR_TOURNAMENT_LOBBY);  // As when an answer moves the player on before they have read it.
    waitScene(SCR_TOURNAMENT_LOBBY);
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_LOGIN);
}

TEST_F(Connection, AnEndedTokenIsToldAfterTheAlertThatIsOpen)
{
    signIn("lananh");
    global().user.hashedPassword.reset();
    console("announce Play fair");
    waitText("Play fair");
    console("invalidate lananh");
    link().cut();
    wait(10s);  // Refused at each try to connect, while the word stays open.
    tapText(MUI.OK_BUTTON_LABEL);
    EXPECT_TRUE(shows(MUI.TOKEN_IS_INVALID_LABEL)) << "at once, not at the next try";
    tapText(MUI.DISMISS_BUTTON_LABEL);
    waitScene(SCR_LOGIN);
    wait(5s);
    EXPECT_FALSE(shows(MUI.TOKEN_IS_INVALID_LABEL)) << "told once";
}

TEST_F(Connection, LeavesNoSecretAmongTheDocuments)
{
    signIn("lananh");
    const auto token = lastSent(TYPE.REQUEST_TOKEN).token.value();
    const auto hash = global().user.hashedPassword.value();
    stop();

    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(phone().files.list().empty());
    for (const std::string& name : phone().files.list()) {
        for (const std::string& secret : {token, hash, std::string(password)})
            EXPECT_EQ(phone().files.read(name)->find(secret), std::string::npos) << name;
    }
}

}  // namespace
