#include "../ServiceTest.h"

#include <fmt/core.h>

namespace core {
namespace {

class Requests : public ServiceTest {
protected:
    static void ask(const Json& data = {})
    {
        global().network->httpRequest({GROUP.COMMON, TYPE.GET_ENVIRONMENT, data});
    }
};

TEST_F(Requests, GoOutOnALaterFrameWithTheTokenOfThatMoment)
{
    signInAndListen();
    answerWith("");
    global().network->httpRequest({GROUP.COMMON, TYPE.GET_ENVIRONMENT, Json::object({{"text", "cờ"}}), TAG::FORCE});
    EXPECT_TRUE(link().requests().empty());
    global().cookies.token = "newer";
    wait(200ms);

    ASSERT_EQ(link().requests().size(), 1U);
    const auto& request = link().requests()[0];
    EXPECT_EQ(request.method + " " + request.url, "POST https://localhost:8443/api");
    EXPECT_EQ(request.headers, (std::map<std::string, std::string>{
                                   {"Content-Type", "application/json"},
                                   {"X-Requested-With", "XMLHttpRequest"},
                                   {"Content-Length", std::to_string(request.body.size())},
                               }));
    auto expected = *Json::parse(R"({"tag":1, "token":"newer", "ios":true, "deviceType":2, "version":"3.6.7",
                                     "deviceId":"test-device", "data":{"text":"cờ"}})");
    EXPECT_EQ(Json::parse(request.body), expected.set("group", GROUP.COMMON).set("type", TYPE.GET_ENVIRONMENT));
    EXPECT_EQ(notices, Notices{});
}

TEST_F(Requests, AreDroppedWithoutANoticeUntilAServerIsChosen)
{
    listen();
    ask(1);
    wait(200ms);
    global().HOST = "localhost";
    ask(2);

    EXPECT_EQ(lastSent(TYPE.GET_ENVIRONMENT).data, Json(2));
    EXPECT_EQ(link().requests().size(), 1U);
    EXPECT_EQ(notices, Notices{});
}

TEST_F(Requests, WaitForTheOneBeforeEvenIfItIsNeverAnswered)
{
    signInAndListen();
    link().loseSent(TYPE.GET_ENVIRONMENT);
    ask(1);
    ask(2);
    wait(5s);
    EXPECT_EQ(link().requests().size(), 1U);

    waitUntil([&] { return link().requests().size() == 2; }, 20s);
    EXPECT_EQ(notices, Notices{NetworkNotice::CANNOT_CONNECT_TO_SERVER});
}

TEST_F(Requests, ABadAnswerIsReportedAndHoldsBackNoLaterOne)
{
    signInAndListen();
    const auto whole = marker(0).encode();
    const std::pair<std::string, int> badAnswers[] = {{whole, 500}, {"", 0}, {whole + whole.substr(0, 9), 200}};
    for (const auto& [body, status] : badAnswers) {
        SCOPED_TRACE(status);
        answerWith(body, status);
        ask();
        wait(200ms);
        answerWith(marker(1).encode() + "{not JSON}\n" + marker(2).encode());
        ask();
        wait(200ms);

        EXPECT_EQ(std::exchange(notices, {}), Notices{NetworkNotice::CANNOT_CONNECT_TO_SERVER});
        EXPECT_EQ(std::exchange(markers, {}), (std::vector<Json>{1, 2}));
    }
}

TEST_F(Requests, EachHearsItsOwnAnswerAfterTheListenersOrThatNoneCame)
{
    signInAndListen();
    const base::Lifetime lifetime;
    std::vector<std::string> heard;
    const auto askAs = [&](const std::string& name) {
        global().network->ask(
            {GROUP.COMMON, TYPE.GET_ENVIRONMENT},
            {lifetime, [&, name](const Network::Answer& answer) {
                 heard.push_back(name + (answer ? fmt::format(" {} of {}", answer->size(), markers.size()) : " none"));
             }});
    };
    answerWith(marker(1).encode() + marker(2).encode());
    askAs("first");
    wait(200ms);
    answerWith("", 500);
    askAs("second");
    wait(200ms);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2 of 2", "second none"}));
}

TEST_F(Requests, CannotCarryTheSocketsHandshake)
{
    signInAndListen();
    answerWith(success(GROUP.COMMON, TYPE.REQUEST_TOKEN).encode());
    ask();
    wait(200ms);
    EXPECT_EQ(notices, Notices{});
}

}  // namespace
}  // namespace core
