#include "Program.h"
#include "rig/TemporaryFolder.h"

#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

constexpr auto password = "lotus-2468";

/// As the host sees the board, from 1 at its top left.
struct Square {
    int row;
    int col;
};

struct Move {
    Square from;
    Square to;
    const char* piece;
};

/// `local-server` on ports of its own choice, with the certificates it makes for itself.
class Server {
public:
    Server()
        : program_(SERVER_PROGRAM,
                   {"--data-dir", folder_.path().c_str(), "--port", "0", "--web-port", "0", "--no-house-players"})
    {
        const auto ready = QString::fromStdString(program_.readLine());
        clientOptions = ready.split(' ').mid(1);
    }

    void registerUser(const std::string& name) { program_.writeLine("register " + name + " " + password); }

    QStringList clientOptions;

private:
    rig::TemporaryFolder folder_;
    Program program_;
};

/// A user at a `drive` process with a new data folder. The server's country makes it speak English.
class Client {
public:
    Client(Server& server, std::string name, bool sitsAtTheTop = false, const QStringList& options = {})
        : name(std::move(name)), sitsAtTheTop_(sitsAtTheTop),
          program_(DRIVE_PROGRAM, server.clientOptions + options + QStringList{"--data-dir", folder_.path().c_str()})
    {
        server.registerUser(this->name);
    }

    const std::string name;

    /// Has the commands run, without waiting for them.
    void tell(std::initializer_list<std::string> commands)
    {
        for (const std::string& command : commands) {
            program_.writeLine(command);
            pending_.push_back(command);
        }
    }

    /// Waits for all that the client was told, and gives what it printed. Throws when a command fails.
    std::vector<std::string> await()
    {
        std::vector<std::string> output;
        for (const std::string& command : std::exchange(pending_, {})) {
            for (std::string line; (line = program_.readLine()) != "ok"; output.push_back(line)) {
                if (line.starts_with("error: "))
                    throw std::runtime_error(name + ", " + command + ": " + line);
            }
        }
        return output;
    }

    std::vector<std::string> run(std::initializer_list<std::string> commands)
    {
        tell(commands);
        return await();
    }

    void setOutForTheLobby()
    {
        signIn("scenes.CategoryScene");
        dismissHint();
        tell({"tap-picture btn_beginner_en.png", "wait-scene scenes.chinese_chess.LobbyScene"});
    }

    /// Started with `--caro`, the client goes on from home to the Caro lobby by itself.
    void setOutForTheCaroLobby() { signIn("scenes.caro.LobbyScene"); }

    void arriveAs(const std::string& role)
    {
        run({"wait-scene scenes.chinese_chess." + role + "Scene"});
        dismissHint();
    }

    void play(const Move& move)
    {
        for (const Square square : {move.from, move.to}) {
            const QPointF place = placeOf(square);
            run({QString("tap %1 %2").arg(place.x()).arg(place.y()).toStdString()});
        }
    }

    /// Waits until the piece stands where it went, and has left where it was.
    bool sees(const Move& move)
    {
        constexpr int mostLooks = 100;
        for (int look = 0; look < mostLooks; ++look, run({"wait 100"})) {
            if (shows(move.piece, move.to) && !shows(move.piece, move.from))
                return true;
        }
        return false;
    }

    int quit() { return program_.finish(); }

    /// Whether the Caro board shows that mark's stone on the cell.
    bool showsStone(char mark, int col, int row)
    {
        const QPointF place = placeOfCell(col, row);
        const std::string picture = mark == 'X' ? "x" : "o";
        return std::ranges::any_of(boxesOf(picture), [&](const QRectF& box) { return box.contains(place); });
    }

    /// Whether the Caro board marks a five with its line.
    bool showsFive()
    {
        const auto pictures = run({"pictures"});
        return std::ranges::any_of(pictures,
                                   [](const std::string& line) { return line.find("/caro/win_") != line.npos; });
    }

    void playCaro(int col, int row)
    {
        const QPointF place = placeOfCell(col, row);
        run({QString("tap %1 %2").arg(place.x()).arg(place.y()).toStdString()});
    }

private:
    void signIn(const std::string& scene)
    {
        tell({"tap-text Username", "type " + name, "tap-text Password", std::string("type ") + password,
              "tap-text Sign in", "wait-scene " + scene});
    }

    void dismissHint() { tell({"tap-text Tap to close", "wait 600"}); }

    /// The middle of a Caro cell, from 1 at the board's top left, wherever the board is panned and however zoomed.
    QPointF placeOfCell(int col, int row)
    {
        constexpr double pictureWidth = 640;
        constexpr QPointF gridCorner{5, 34};
        constexpr double cell = 42;
        // While the room builds its board anew there is none for a moment, which lasts longer on a busy machine.
        std::vector<QRectF> boards;
        for (int look = 0; look < 200 && (boards = boxesOf("table")).empty(); ++look)
            run({"wait 100"});
        if (boards.empty()) {
            std::string screen;
            for (const std::string& line : run({"scene", "texts"}))
                screen += line + " | ";
            throw std::runtime_error(name + " shows no Caro board: " + screen);
        }
        const QRectF board = boards.front();
        return board.topLeft() + board.width() / pictureWidth * (gridCorner + cell * QPointF(col - 0.5, row - 0.5));
    }

    std::vector<QRectF> boxesOf(const std::string& picture)
    {
        std::vector<QRectF> boxes;
        for (const std::string& line : run({"pictures"})) {
            double x = 0, y = 0, width = 0, height = 0;
            std::string path;
            std::istringstream(line) >> x >> y >> width >> height >> std::quoted(path);
            if (path.ends_with("/" + picture + ".png"))
                boxes.emplace_back(x, y, width, height);
        }
        return boxes;
    }

    QPointF placeOf(Square square)
    {
        constexpr QPointF firstPoint{24, 22};
        constexpr double pitch = 34;
        const QPointF steps =
            sitsAtTheTop_ ? QPointF(9 - square.col, 10 - square.row) : QPointF(square.col - 1, square.row - 1);
        return boxesOf("board").at(0).topLeft() + firstPoint + pitch * steps;
    }

    bool shows(const std::string& piece, Square square)
    {
        const QPointF place = placeOf(square);
        return std::ranges::any_of(boxesOf(piece), [&](const QRectF& box) { return box.contains(place); });
    }

    bool sitsAtTheTop_;
    std::vector<std::string> pending_;
    rig::TemporaryFolder folder_;
    Program program_;
};

TEST(ThreeClients, PlayAndWatchAGameOverTlsUntilTheGuestResigns)
{
    Server server;
    Client host(server, "hoangminh");
    Client guest(server, "lananh", true);
    Client viewer(server, "thuha");
    const auto everybody = {&host, &guest, &viewer};
    for (Client* client : everybody)
        client->setOutForTheLobby();
    for (Client* client : everybody)
        client->await();

    host.run(
        {"tap-picture btn_newgame.png", "tap-text Classic", "tap-text 1 min", "tap-text 10 min", "tap-text Create"});
    host.arriveAs("Host");
    guest.run({"tap-text " + host.name});
    guest.arriveAs("Guest");
    viewer.run({"tap-text Playing", "wait-text Show all tables", "tap-text " + guest.name});
    viewer.arriveAs("Viewer");
    guest.run({"tap-text Ready ("});
    host.run({"tap-text Start (", "wait 1000"});

    const std::pair<Client&, Move> game[] = {
        {host, {{8, 2}, {8, 5}, "redcannon"}},
        {guest, {{1, 2}, {3, 3}, "bluehorse"}},
        {host, {{8, 5}, {4, 5}, "redcannon"}},
        {guest, {{3, 3}, {4, 5}, "bluehorse"}},
    };
    for (const auto& [player, move] : game) {
        player.play(move);
        for (Client* client : everybody)
            ASSERT_TRUE(client->sees(move)) << client->name << " misses the " << move.piece << " of " << player.name;
    }

    guest.run({"key menu", "tap-text Resign", "tap-text OK"});
    for (Client* client : everybody)
        client->run({"wait-text 180", "tap-text Close"});
    for (Client* player : {&host, &guest})
        player->run({"tap-text Tap to play again", "wait-text 10.18K", "wait-text 9.8K"});
    for (Client* client : everybody)
        EXPECT_EQ(client->quit(), 0) << client->name;
}

/// The host makes five along row 8, his second stone out of the opening zone; the guest plays along row 12.
TEST(ThreeClients, PlayAndWatchACaroGameOverTlsUntilAFive)
{
    Server server;
    const QStringList caro{"--caro"};
    Client host(server, "hoangminh", false, caro);
    Client guest(server, "lananh", false, caro);
    Client viewer(server, "thuha", false, caro);
    const auto everybody = {&host, &guest, &viewer};
    for (Client* client : everybody)
        client->setOutForTheCaroLobby();
    for (Client* client : everybody)
        client->await();

    host.run({"tap-picture btn_newgame_square.png", "tap-text 0", "tap-text 500", "tap-text Create",
              "wait-scene scenes.caro.HostScene"});
    guest.run({"wait-text " + host.name, "tap-text " + host.name, "wait-scene scenes.caro.GuestScene"});
    viewer.run({"tap-picture btn_change.png", "wait-text " + host.name, "tap-text " + host.name,
                "wait-scene scenes.caro.ViewerScene"});
    guest.run({"wait 1000", "tap-picture btn_ready.png"});
    host.run({"wait 1000", "tap-picture btn_start.png", "wait 1000"});

    struct Stone {
        Client& player;
        char mark;
        int col;
        int row;
    };
    std::vector<Stone> game;
    const int hostColumns[] = {5, 9, 6, 7, 8};
    for (int step = 0; step < 5; ++step) {
        game.push_back({host, 'X', hostColumns[step], 8});
        if (step < 4)
            game.push_back({guest, 'O', 2 + step * 3, 12});
    }
    const auto seesStone = [](Client& client, const Stone& stone) {
        for (int look = 0; look < 100; ++look, client.run({"wait 100"})) {
            if (client.showsStone(stone.mark, stone.col, stone.row))
                return true;
        }
        return false;
    };
    const Stone five = game.back();
    game.pop_back();
    for (const Stone& stone : game) {
        stone.player.playCaro(stone.col, stone.row);
        for (Client* client : everybody)
            ASSERT_TRUE(seesStone(*client, stone))
                << client->name << " misses the " << stone.mark << " at " << stone.col << "," << stone.row;
    }

    // The five shows for two seconds before the result covers the board, which may be gone by the time a busy
    // machine looks; its line stays over the stones, under the result.
    five.player.playCaro(five.col, five.row);
    for (Client* client : everybody) {
        client->run({client == &guest ? "wait-text Lost" : "wait-text Won",  // The viewer sees the host at the bottom.
                     "tap-picture btn_end_close.png"});
        EXPECT_TRUE(client->showsFive()) << client->name << " shows no five under the result";
    }
    for (Client* player : {&host, &guest})
        player->run({"tap-text Tap to play again", "wait-text 10,450", "wait-text 9,500"});
    for (Client* client : everybody)
        EXPECT_EQ(client->quit(), 0) << client->name;
}

}  // namespace
