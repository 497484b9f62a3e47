#pragma once

#include "core/Language.h"
#include "core/constants/Hosts.h"
#include "drive/Driver.h"
#include "rig/Link.h"
#include "rig/Phone.h"

namespace engine {
class Group;
class Runtime;
}  // namespace engine

namespace local_server {
struct Account;
}

namespace rig {

/// Makes the app of one run on a platform.
using Launcher = std::shared_ptr<void> (*)(const platform::Platform& platform);

/// For `core::Application`, or `scenes::Client` with all its screens.
template <class App>
std::shared_ptr<void> launch(const platform::Platform& platform)
{
    return std::make_shared<App>(platform, Constants::HostOverrides{{{"localhost", 8443}}, {{"localhost", 8080}}});
}

/// Makes the off-screen toolkit, unless this process has it already.
void needToolkit();

/// Stores the records of a returning user whose password is `Rig::password`, for the next start to sign in with.
void storeRegularUser(const std::string& username);

/// The client on a fake phone, joined in memory to a local server, all on one clock that only the driver moves.
/// It starts on 1 March 2026 at 09:30 UTC, in the time zone UTC. The phone and the server outlast restarts.
class Rig : public drive::Driver {
public:
    struct Options {
        std::optional<core::Language> language;  ///< By default that of a first start.
        engine::Size screenSize{320, 568};
        double density = 1;
    };

    /// That of every account which `account` makes.
    static constexpr const char* password = "lotus-2468";

    Rig(Launcher launcher, const Options& options);
    ~Rig() override;

    [[nodiscard]] local_server::Server& server() const { return *server_; }
    [[nodiscard]] Link& link() { return link_; }
    [[nodiscard]] Phone& phone() { return phone_; }

    /// Ends the run as closing the window does, and starts another.
    void restart();
    void stop();
    void start();

    /// The server's account of that name, made if need be.
    local_server::Account& account(const std::string& username);

    /// Restarts as a returning user, and runs until the socket is established and the home screen, if the app has
    /// screens, has settled. Set up the account first if it matters.
    void signIn(const std::string& username = "lananh");

    /// Gives the server's console a command. Throws when it is refused.
    std::string console(std::string_view line);

    /// Has the server push a message to the signed-in user, and runs until it has arrived.
    template <class Data = base::Json>
    void push(protocol::Group group, protocol::Type type, const Data& data = {})
    {
        deliver({group, type, protocol::CODE.BROADCASTING_REQUEST, {}, {}, base::toJson(data)});
    }

    /// Likewise for any message.
    void deliver(const protocol::ServerMessage& message);

    [[nodiscard]] std::vector<protocol::Envelope> sent(protocol::Type type) const { return link_.sent(type); }

    /// The newest message of that type that the client wrote, waiting for one if there is none.
    protocol::Envelope lastSent(protocol::Type type);

    /// Closes every screen, and gives a group in their place in which to show a view on its own.
    [[nodiscard]] engine::Group& view();

    /// Empties `view()`, and gives a group in it whose origin is the screen's corner, as dialogs and panes expect.
    [[nodiscard]] engine::Group& blankScreen();

    /// What the message bar was asked to show, and how many banners there were, in an app that has neither.
    [[nodiscard]] const std::vector<std::string>& barMessages() const;
    [[nodiscard]] int bannerCount() const;

    /// The unhandled errors and the missing pictures and sounds since the last call.
    [[nodiscard]] std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

private:
    struct Run;

    void watch(engine::Runtime& runtime);
    void signInWithoutScreens(const std::string& username, const std::string& hash);

    Launcher launcher_;
    Options options_;
    std::unique_ptr<local_server::Server> server_;
    Link link_;
    Phone phone_;
    std::vector<std::string> problems_;
    std::unique_ptr<Run> run_;
};

}  // namespace rig
