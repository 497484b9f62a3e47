/*
 * Gives the service tests their server messages and a fixture that records what the app says. The
 * message builders all go through messageOf and differ in the code they set. The fixture's
 * listeners end with the run, while its lists stay, so after a restart the old records remain and
 * listen must be called again for new ones.
 */
#pragma once

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Logger.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "engine/Runtime.h"
#include "support/ViewTest.h"

namespace core {

using namespace Constants;
using base::Json;
using protocol::ServerMessage;
using Notices = std::vector<Notice>;

// Text that is not valid JSON becomes a default Json without any failure, so a misspelt literal
// shows only in a test's later checks.
inline ServerMessage messageOf(protocol::Group group, protocol::Type type, protocol::Code code, std::string_view data)
{
    ServerMessage message;
    message.group = group;
    message.type = type;
    message.code = code;
    message.data = Json::parse(data).value_or(Json());
    return message;
}

inline ServerMessage success(protocol::Group group, protocol::Type type, std::string_view data = "")
{
    return messageOf(group, type, CODE.SUCCESSFUL_REQUEST, data);
}

inline ServerMessage pushOf(protocol::Group group, protocol::Type type, std::string_view data = "")
{
    return messageOf(group, type, CODE.BROADCASTING_REQUEST, data);
}

// Without an error the message has the failure code but no error part, which stands for a refusal
// that gives no reason.
inline ServerMessage failure(protocol::Group group, protocol::Type type, std::optional<protocol::Error> error)
{
    auto message = messageOf(group, type, CODE.FAILED_REQUEST, "");
    if (error)
        message.error.emplace().type = *error;
    return message;
}

/// A message that no built-in handler cares about, known by its data.
inline ServerMessage marker(const Json& data)
{
    // The listener in listen picks markers by this type alone, so a real move delivered in a test
    // is recorded as one too.
    return pushOf(GROUP.CHINESE_CHESS, TYPE.PLAYER_MOVES_IN_CHINESE_CHESS_TABLE, data.dump());
}

/// Records what the services tell the rest of the app.
class ServiceTest : public ViewTest {
protected:
    using ViewTest::ViewTest;
    ServiceTest() = default;

    // Signing in comes first, so its notices and log lines stay out of the records.
    void signInAndListen()
    {
        signIn();
        listen();
    }

    /// Lasts until the next restart.
    void listen()
    {
        const auto& run = global().lifetime();
        global().notice->addCallback(run, [this](const Notice& notice) { notices.push_back(notice); });
        global().network->addCallback(run, [this](const ServerMessage& message) {
            if (message.type == marker({}).type)
                markers.push_back(message.data);
        });
        // The line is only a view, so it is copied for use after the call.
        global().logger->console.listen(run, [this](std::string_view line) { printed.emplace_back(line); });
        global().logger->log.listen(run, [this](const LogLine& line) { logged += std::string(line.text) + '\n'; });
        // Later counts of requests and sent messages start from here.
        link().clearLog();
    }

    /// Answers every request in the server's place.
    void answerWith(const std::string& body, int status = 200)
    {
        // The body and status are captured by copy, since the answer is used after this call has
        // returned. It stays in force until another replaces it or intercept is set to nullptr.
        link().intercept = [=](const platform::HttpRequest&) { return platform::HttpResponse{status, body, ""}; };
    }

    /// The recorders outlast the run, whose exit they hear.
    void TearDown() override { stop(); }

    // Members of a derived class are destroyed before its base, so the run has to end in TearDown,
    // while the listeners can still write here.
    Notices notices;
    std::vector<Json> markers;
    std::vector<std::string> printed;
    std::string logged;
};

}  // namespace core
