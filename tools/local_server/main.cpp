/*
 * Runs a local game server in a Qt event loop. main installs the signal handlers, reads the
 * settings and calls run, which opens the data folder and hands over to serve. There the Server is
 * built from the saved state, the lobbies are filled and the two listeners opened; then the loop
 * lets Qt deliver events and moves the server's time on. Signals and the console's quit command
 * only set stopAsked, so that both leave the loop in the normal way and reach the last save.
 */
#include "local_server/DataFolder.h"
#include "local_server/Server.h"
#include "local_server/caro/House.h"
#include "local_server/chess/House.h"
#include "local_server/net/Listener.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <fmt/core.h>

#include <array>
#include <csignal>
#include <unistd.h>

namespace {

using namespace local_server;
using namespace std::chrono_literals;

// Bounds how long the loop can sleep, and with it how late a stop request or the passing of time
// is noticed.
constexpr auto tickPeriod = 20ms;
constexpr int badUsageStatus = 2;

// Signal handlers write it, and volatile sig_atomic_t is a type that the language lets a handler
// set.
volatile std::sig_atomic_t stopAsked = 0;

struct Settings {
    std::string dataDir;
    std::uint16_t port = 0;
    std::uint16_t webPort = 0;
    bool tls = true;
    bool housePlayers = true;
};

Time systemTime()
{
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

// Also the server's log. Output to a pipe is buffered in blocks, so without the flush a program
// waiting for the Ready line might wait on.
void say(const std::string& line)
{
    std::puts(line.c_str());
    std::fflush(stdout);
}

void complain(std::string_view reason)
{
    fmt::print(stderr, "local-server: {}\n", reason);
}

// std::exit destroys no local objects, which costs nothing here: settings are read before the data
// folder and the server exist.
[[noreturn]] void refuse(const QString& reason)
{
    complain(reason.toStdString());
    std::exit(badUsageStatus);
}

// toUShort takes 0 to 65535, so 70000 is refused like a word, while 0 passes.
std::uint16_t portFrom(const QString& text)
{
    bool valid = false;
    const auto port = text.toUShort(&valid);
    if (!valid)
        refuse(text + " is no port number");
    return port;
}

Settings readSettings()
{
    const auto dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QCommandLineParser parser;
    parser.setApplicationDescription("A game server for development, on 127.0.0.1. Type \"help\" at its console.");
    parser.addOptions({
        {"help", "Show this text."},
        {"data-dir", "Where state and certificates are kept.", "DIR", dataHome + "/velmarind-server"},
        {"port", "The port of requests and the socket (8443); 0 for any.", "PORT", "8443"},
        {"web-port", "The plain HTTP port (8080); 0 for any.", "PORT", "8080"},
        {"no-tls", "Plain transport, for the client's debug configuration."},
        {"no-house-players", "Leave the lobbies to real users."},
    });
    // parse only reports, where process would print and exit by itself; this way a bad option ends
    // in refuse with its own status.
    if (!parser.parse(QCoreApplication::arguments()))
        refuse(parser.errorText());
    if (!parser.positionalArguments().empty())
        refuse("Unexpected argument " + parser.positionalArguments().first());
    // parse does not act on this option; showHelp prints the text and exits.
    if (parser.isSet("help"))
        parser.showHelp();
    return {
        .dataDir = parser.value("data-dir").toStdString(),
        .port = portFrom(parser.value("port")),
        .webPort = portFrom(parser.value("web-port")),
        .tls = !parser.isSet("no-tls"),
        .housePlayers = !parser.isSet("no-house-players"),
    };
}

/// Hands the lines of standard input to the console. When the input ends, the server runs on without it.
class Terminal {
public:
    explicit Terminal(Console& console) : console_(console)
    {
        QObject::connect(&input_, &QSocketNotifier::activated, [this] { read(); });
    }

private:
    void read()
    {
        // One read takes what is there, so it can end within a line, whose start then waits in
        // line_. "he" followed by "lp\nquit\n" runs help and quit. A last line without a newline
        // is not run.
        std::array<char, 4096> buffer{};
        const auto count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
        // At the end of input the descriptor stays readable, and the notifier would fire without
        // pause if it were left on.
        if (count <= 0)
            return input_.setEnabled(false);
        for (const char byte : std::string_view(buffer.data(), static_cast<std::size_t>(count))) {
            if (byte != '\n')
                line_ += byte;
            else if (!line_.empty())
                say(console_.run(std::exchange(line_, {})));
        }
    }

    Console& console_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    std::string line_;
};

void serve(const Settings& settings, DataFolder& folder)
{
    // The keep callback refers to the folder, which must therefore outlive the server.
    Server server(
        {.now = systemTime(), .saved = folder.loadState(), .log = say, .keep = [&folder](const base::Json& state) {
             folder.saveState(state);
         }});
    if (settings.housePlayers) {
        // The seeds are set before the lobbies are filled. Both games share one value from the
        // clock, so runs differ.
        chess::house(server).seed = static_cast<unsigned>(server.now().time_since_epoch().count());
        chess::populateLobby(server);
        caro::house(server).seed = chess::house(server).seed;
        caro::populateLobby(server);
    }
    const Listener game(server, {settings.port, settings.tls ? std::optional(folder.identity()) : std::nullopt});
    const Listener web(server, {.port = settings.webPort, .webOnly = true});

    server.console().add({{"quit", "save and stop", [](CommandLine&) { stopAsked = 1; }}});
    Terminal terminal(server.console());
    // Printed once both listeners exist, with the ports they report, since a setting of 0 does not
    // tell the port.
    say(fmt::format("Ready: --server 127.0.0.1:{} --web 127.0.0.1:{} --ca {}", game.port(), web.port(),
                    folder.authorityPath()));

    QTimer tick;  // Only wakes the loop.
    tick.start(tickPeriod);
    while (!stopAsked) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Without exec(), processEvents leaves objects given to deleteLater alone, so they would
        // pile up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        server.advanceTo(systemTime());
    }
    folder.saveState(server.save());  // What was made before the first request, such as the lobbies' tables.
}

void run(const Settings& settings)
{
    // Declared outside the try, so that the handler can still ask it for the error to report.
    DataFolder folder(settings.dataDir);
    try {
        serve(settings, folder);
    } catch (const MisshapenState&) {
        throw folder.damage();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Comes first: the arguments, the notifier and the timer need an application.
    const QCoreApplication application(argc, argv);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopAsked = 1; });
    // Neither a closed output pipe nor reading a terminal from the background may stop the server, and a file that
    // would pass the limit on its size is a failed write like any other.
    std::signal(SIGPIPE, SIG_IGN);
    // With this ignored, a background read fails instead of suspending the process, and Terminal
    // then switches its input off.
    std::signal(SIGTTIN, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    try {
        run(readSettings());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        complain(error.what());
        return EXIT_FAILURE;
    }
}
