#include "../ServiceTest.h"
#include "engine/SceneManager.h"

#include <algorithm>

namespace core {
namespace {

using enum NetworkNotice;
using Lines = std::vector<std::string>;
using Weather = rig::Link::Weather;

class Socket : public ServiceTest {
protected:
    Socket() { signInAndListen(); }

    static Network& network() { return *global().network; }

    void arrive(const std::string& bytes)
    {
        link().inject(bytes);
        wait(100ms);
    }

    void awaitNotice(Notice notice, engine::Duration limit = patience)
    {
        waitUntil([&] { return std::ranges::count(notices, notice) > 0; }, limit);
    }
};

TEST_F(Socket, MessagesCutAtEveryByteArriveWholeAndInOrder)
{
    const std::vector<Json> expected{R"(}{ "cờ tướng" 将 \)", Json::object({{"a", Json::object({{"b", "{"}})}})};
    const auto stream = marker(expected[0]).encode() + "\r\n" + marker(expected[1]).encode();

    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        arrive(stream.substr(0, cut));
        arrive(stream.substr(cut));
        wait(100ms);
        ASSERT_EQ(std::exchange(markers, {}), expected) << "cut at " << cut;
    }
    EXPECT_EQ(printed, Lines{});
}

TEST_F(Socket, IsReadALineAtATimeEvenAfterItBroke)
{
    arrive(marker(1).encode() + "\r\n" + marker(2).encode() + marker(3).encode() + "\n{");
    EXPECT_EQ(markers, std::vector<Json>{1});
    link().cut();
    awaitNotice(CONNECTION_IS_CLOSED);
    EXPECT_EQ(markers, (std::vector<Json>{1, 2, 3}));
}

TEST_F(Socket, TheRestOfAPartlyWrittenMessageIsSentBeforeTheNext)
{
    link().writeLimit = 40;
    for (const int number : {1, 2})
        network().tcpSend({GROUP.USER, TYPE.GET_PROFILE, Json(number)});
    wait(1s);

    const auto arrived = sent(TYPE.GET_PROFILE);
    ASSERT_EQ(arrived.size(), 2U);
    EXPECT_EQ(arrived[0].data, Json(1));
    EXPECT_EQ(arrived[1].data, Json(2));
    EXPECT_EQ(arrived[1].deviceId, std::nullopt);
    EXPECT_EQ(std::ranges::count(notices, Notice(SENDING_IS_FAILED)), 0);
}

TEST_F(Socket, AMessageIsDroppedWithoutASocketButWaitsForOneThatIsConnecting)
{
    network().tcpClose(CloseReason::SignInScreen);
    network().tcpSend({GROUP.USER, TYPE.GET_PROFILE, Json("dropped")});
    EXPECT_EQ(notices, Notices{});
    network().tcpConnect();
    network().tcpSend({GROUP.USER, TYPE.GET_PROFILE, Json("kept")});

    EXPECT_EQ(lastSent(TYPE.GET_PROFILE).data, Json("kept"));
    EXPECT_EQ(sent(TYPE.GET_PROFILE).size(), 1U);
}

TEST_F(Socket, AQuietServerIsPingedAndASilentOneIsLeftWithoutANotice)
{
    wait(30s);
    EXPECT_EQ(printed, Lines{});

    arrive(marker(1).encode());
    link().weather = Weather::Silent;
    link().clearLog();
    const auto lastHeard = engine::now();
    waitUntil([] { return !network().isExistingSocket(); });

    EXPECT_GE(engine::now() - lastHeard, 3200ms);
    EXPECT_LE(engine::now() - lastHeard, 4800ms);
    ASSERT_EQ(sent(TYPE.CLIENT_NOOP).size(), 1U);
    EXPECT_EQ(base::toJson(sent(TYPE.CLIENT_NOOP)[0]).members().size(), 2U);
    EXPECT_EQ(printed, Lines{"NetworkUtil:tcpClose:5"});
    EXPECT_EQ(notices, Notices{});
}

TEST_F(Socket, ReconnectsQuietlyFourTimesAndThenSaysSo)
{
    for (int round = 0; round < 2; ++round) {
        link().weather = Weather::Refusing;
        link().cut();
        awaitNotice(RETRYING_CONNECT_TO_SERVER, 30s);
        link().weather = Weather::Clear;
        awaitNotice(CONNECTED_TO_SERVER);

        Notices expected{CONNECTION_IS_CLOSED};
        expected.insert(expected.end(), 5, CANNOT_CONNECT_TO_SERVER);
        expected.insert(expected.end(), {RETRYING_CONNECT_TO_SERVER, RETRYING_CONNECT_TO_SERVER, CONNECTED_TO_SERVER});
        EXPECT_EQ(std::exchange(notices, {}), expected);
    }
}

TEST_F(Socket, StaysClosedWhenNobodyIsSignedIn)
{
    network().isAuth = false;
    link().cut();
    wait(12s);
    EXPECT_EQ(notices, Notices{CONNECTION_IS_CLOSED});
    EXPECT_FALSE(network().isExistingSocket());
}

TEST_F(Socket, IsNotReopenedAheadOfASlowSignIn)
{
    deliver(failure(GROUP.USER, TYPE.GET_PROFILE, ERROR.INVALID_USER_TOKEN));
    link().loseSent(TYPE.AUTHENTICATE_USER);
    network().authenticate("lananh", "hash");
    wait(14s);
    EXPECT_EQ(notices, Notices{TOKEN_IS_INVALID});

    waitUntil([] { return network().isExistingSocket(); }, 10s);
}

TEST_F(Socket, OneThatIsStillConnectingIsNeitherReplacedNorFoundSilent)
{
    network().tcpClose(CloseReason::SignInScreen);
    link().weather = Weather::Silent;
    network().tcpConnect();
    const auto started = engine::now();
    awaitNotice(CANNOT_CONNECT_TO_SERVER, 11s);

    EXPECT_GE(engine::now() - started, 10s);
    EXPECT_EQ(printed, Lines{"NetworkUtil:tcpClose:12"});
}

TEST_F(Socket, AFailedHandshakeCountsAsALostConnection)
{
    network().tcpClose(CloseReason::SignInScreen);
    link().weather = Weather::Distrusted;
    network().tcpConnect();
    wait(200ms);
    EXPECT_EQ(notices, Notices{CONNECTION_IS_CLOSED});
    EXPECT_EQ(printed.back(), "NetworkUtil:tcpClose:6");
}

TEST_F(Socket, SendingOnABrokenOneClosesIt)
{
    link().cut();
    network().tcpSend({GROUP.USER, TYPE.GET_PROFILE});
    EXPECT_EQ(notices, Notices{SENDING_IS_FAILED});
    EXPECT_EQ(printed, Lines{"NetworkUtil:tcpClose:8"});
}

TEST_F(Socket, AnEndlessMessageClosesItAndDoesNotSpoilTheNext)
{
    arrive("{" + std::string(std::size_t{8} * 1024 * 1024, ' '));
    EXPECT_EQ(notices, Notices{CONNECTION_IS_CLOSED});
    awaitNotice(CONNECTED_TO_SERVER);
}

TEST_F(Socket, IsNotReadWhileTheAppIsSuspended)
{
    suspend();
    arrive(marker(1).encode());
    wait(6s);
    EXPECT_TRUE(markers.empty());
    resume();
    wait(100ms);
    EXPECT_EQ(markers, std::vector<Json>{1});
}

TEST_F(Socket, WhatArrivedBehindAClosingMessageIsHandledButForTheHandshake)
{
    arrive(failure(GROUP.USER, TYPE.GET_PROFILE, ERROR.SERVER_SYSTEM_ERROR).encode() +
           success(GROUP.COMMON, TYPE.REQUEST_TOKEN).encode() + marker(1).encode());

    EXPECT_EQ(notices, Notices{CANNOT_CONNECT_TO_SERVER});
    EXPECT_EQ(markers, std::vector<Json>{1});
}

TEST_F(Socket, AListenerThatThrowsCostsNobodyAMessage)
{
    std::vector<Json> heardLater;
    base::Lifetime lifetime;
    network().addCallback(lifetime, [](const ServerMessage& message) {
        if (message.data == Json(1))
            throw std::runtime_error("broken");
    });
    network().addCallback(lifetime, [&](const ServerMessage& message) { heardLater.push_back(message.data); });
    arrive(marker(1).encode() + marker(2).encode());

    ASSERT_GE(heardLater.size(), 2U);
    EXPECT_EQ(heardLater[0], Json(1));
    EXPECT_EQ(heardLater[1], Json(2));
    EXPECT_EQ(takeProblems().size(), 1U);
}

struct ListeningScene : engine::Scene {
    std::vector<Json> heard;

    void enterScene() override
    {
        global().network->addCallback(lifetime(), [this](const auto& message) { heard.push_back(message.data); });
    }
};

TEST_F(Socket, AScreenOpenedByOneMessageHearsTheNextOfTheSameBatch)
{
    auto& scenes = engine::runtime().scenes();
    scenes.add<ListeningScene>("room");
    network().addCallback(global().lifetime(), [&](const ServerMessage& message) {
        if (message.data == Json(1))
            scenes.gotoScene("room");
    });
    arrive(marker(1).encode() + marker(2).encode());

    EXPECT_EQ(dynamic_cast<ListeningScene&>(*scenes.screen()).heard, std::vector<Json>{2});
}

}  // namespace
}  // namespace core
