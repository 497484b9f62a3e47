#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace local_server {

class Server;
struct Account;

/// A line that was typed at the console. Each reader takes the next argument; when that is missing or wrong, it ends
/// the command with a complaint, so a command reads all its arguments before it changes anything.
class CommandLine {
public:
    CommandLine(Server& server, std::string_view line) : server(server), rest_(line) {}

    std::string word();
    std::int64_t number(std::int64_t least, std::int64_t most);
    Account& account();

    /// All that is left of the line.
    std::string text();

    [[noreturn]] static void refuse(const std::string& reason);

    Server& server;

    /// What the console answers.
    std::string output = "ok";

private:
    void skipBlanks();

    std::string_view rest_;
};

struct Command {
    std::string_view usage;  ///< Its first word is the command's name: "ruby USER AMOUNT".
    std::string_view help;
    std::function<void(CommandLine&)> run;
};

/// The commands that a developer, or a test, can give the server.
class Console {
public:
    explicit Console(Server& server);

    void add(std::initializer_list<Command> commands);

    /// Runs one line, and keeps what it changed before it sends a word of it. A refusal starts with "error: ".
    std::string run(std::string_view line);

private:
    std::string execute(std::string_view line);
    std::string help() const;

    Server& server_;
    std::vector<Command> commands_;
};

}  // namespace local_server
