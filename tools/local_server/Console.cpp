/*
 * Reads typed lines and runs the commands they name. run calls execute inside the server's settle;
 * execute finds the command by its first word and gives it a CommandLine, whose readers use up the
 * rest of the line from left to right. A reader that cannot go on throws a Refusal, which execute
 * turns into the answer.
 */
#include "local_server/Console.h"

#include "local_server/Server.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace local_server {
namespace {

constexpr std::string_view blanks = " \t\r\n";

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view firstWord(std::string_view text)
{
    return text.substr(0, text.find_first_of(blanks));
}

}  // namespace

std::string CommandLine::word()
{
    skipBlanks();
    const auto word = firstWord(rest_);
    rest_.remove_prefix(word.size());
    return std::string(word);
}

std::int64_t CommandLine::number(std::int64_t least, std::int64_t most)
{
    const auto digits = word();
    const auto* end = digits.data() + digits.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole word must be a number: "12x" stops short of the end, and from_chars takes no
    // leading plus, so "+5" is refused too.
    if (error != std::errc() || stop != end || number < least || number > most)
        refuse(fmt::format("{} is no number from {} to {}", digits, least, most));
    return number;
}

Account& CommandLine::account()
{
    const auto name = word();
    auto* account = server.accounts().find(name);
    if (!account)
        refuse("there is no user " + name);
    return *account;
}

std::string CommandLine::text()
{
    skipBlanks();
    const auto rest = std::exchange(rest_, {});
    // skipBlanks has made sure of a character that is not blank, so only trailing blanks are cut.
    // Afterwards rest_ is empty, and a further reader refuses.
    return std::string(rest.substr(0, rest.find_last_not_of(blanks) + 1));
}

void CommandLine::refuse(const std::string& reason)
{
    throw Refusal(reason);
}

void CommandLine::skipBlanks()
{
    const auto start = rest_.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        refuse("something is missing; see help");
    rest_.remove_prefix(start);
}

Console::Console(Server& server) : server_(server)
{
    // The command captures this, so the console must stay at its address.
    add({{"help", "list the commands", [this](CommandLine& line) { line.output = help(); }}});
}

void Console::add(std::initializer_list<Command> commands)
{
    // Usage and help are views, so their texts must outlive the console, as literals do.
    commands_.insert(commands_.end(), commands);
}

std::string Console::run(std::string_view text)
{
    std::string output;
    server_.settle([&] { output = execute(text); });
    return output;
}

std::string Console::execute(std::string_view text)
{
    try {
        CommandLine line(server_, text);
        const auto name = line.word();
        // "drop USER" is found by "drop"; if two commands share a name, the one added first wins.
        const auto command = std::ranges::find(commands_, name, [](const Command& c) { return firstWord(c.usage); });
        if (command == commands_.end())
            CommandLine::refuse("there is no command " + name + "; see help");
        command->run(line);
        // Only a Refusal is caught below; any other exception passes on to the caller of execute.
        return line.output;
    } catch (const Refusal& refusal) {
        return std::string("error: ") + refusal.what();
    }
}

std::string Console::help() const
{
    std::string text = "Commands:";
    for (const auto& command : commands_)
        text += fmt::format("\n  {:<32}{}", command.usage, command.help);
    return text;
}

}  // namespace local_server
