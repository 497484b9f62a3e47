/*
 * Turns a command line into Options and runs a program with them. parseOptions finds each argument
 * in the table `known`, whose entry carries a function that checks the value and stores it. When
 * that function returns false, parseOptions throws BadOption, which runProgram prints as one line
 * on stderr and turns into status 2. An option given twice keeps its later value.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace app {
namespace {

constexpr int badOptionStatus = 2;
constexpr int shortestSide = 240;
constexpr int longestSide = 4096;

// The address is stored before the port is checked, so after a false result `address` may still
// hold it; parseOptions throws then and drops the options.
bool readAddress(std::optional<Constants::ServerAddress>& address, std::string_view value)
{
    address = Constants::parseAddress(value, 0);
    return address && address->PORT != 0;
}

std::optional<int> sideFrom(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The number must fill the whole text, so "320px" is refused. Empty or overflowing text leaves
    // `side` at 0, which the lower bound refuses, so `error` needs no test of its own.
    const bool fits = end == text.data() + text.size() && side >= shortestSide && side <= longestSide;
    return fits ? std::optional(side) : std::nullopt;
}

bool readScreen(Options& options, std::string_view value)
{
    const auto cross = value.find('x');
    const auto width = sideFrom(value.substr(0, cross));
    // Without an "x", `cross` is npos and adding 1 wraps to 0, so substr stays in range and the
    // check below refuses the value. "800x600x2" fails too, as "600x2" is not a number.
    const auto height = sideFrom(value.substr(cross + 1));
    if (cross == std::string_view::npos || !width || !height)
        return false;
    options.screenSize = {*width, *height};
    return true;
}

// A file that cannot be opened yields no lines and so is refused like one without a certificate
// header.
bool readAuthority(Options& options, std::string_view value)
{
    options.authorityFile = value;
    std::ifstream file(options.authorityFile);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("-----BEGIN CERTIFICATE-----"))
            return true;
    }
    return false;
}

/// A folder that is not there yet is made at start.
bool readDataFolder(Options& options, std::string_view value)
{
    options.dataFolder = value;
    std::error_code absent;
    // Something that exists but is not a folder is refused. The overloads with an error code keep
    // a failed lookup from throwing.
    return !value.empty() && (std::filesystem::is_directory(options.dataFolder, absent) ||
                              !std::filesystem::exists(options.dataFolder, absent));
}

// Each flag gets its own instance, a plain function that fits the pointer in Option.
template <bool Options::*flag>
bool raise(Options& options, std::string_view)
{
    options.*flag = true;
    return true;
}

struct Option {
    std::string_view name;
    std::string_view value;  ///< Empty for a flag.
    std::string_view help;
    bool (*read)(Options&, std::string_view value);
};

constexpr Option known[] = {
    {"--server", "HOST:PORT", "the game server",
     [](Options& options, std::string_view value) { return readAddress(options.hosts.server, value); }},
    {"--web", "HOST:PORT", "the plain-HTTP host of avatars, step files and sharing",
     [](Options& options, std::string_view value) { return readAddress(options.hosts.web, value); }},
    {"--ca", "FILE", "a PEM file with one more authority to trust", readAuthority},
    {"--data-dir", "DIR", "where the data is kept, by default $XDG_DATA_HOME/velmarind", readDataFolder},
    {"--screen", "WxH", "the screen's size in points from 240 to 4096, by default 320x568", readScreen},
    {"--sandbox", "", "use a make-believe store, ads, push, SMS and Facebook", raise<&Options::sandbox>},
    {"--caro", "", "go on from home to the Caro lobby", raise<&Options::caro>},
    {"--verbose", "", "print the app's log", raise<&Options::verbose>},
    {"--help", "", "show this text", raise<&Options::help>},
};

std::string defaultDataFolder()
{
    // Only an absolute path counts; an empty or relative one falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/velmarind", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/velmarind", home ? home : ".");
}

void printHelp(const Program& program)
{
    fmt::print("Usage: {} [options]\n{}\nOptions:\n", program.name, program.summary);
    for (const Option& option : known)
        fmt::print("  {:<20}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
}

}  // namespace

Options parseOptions(const Arguments& arguments)
{
    Options options{.dataFolder = defaultDataFolder()};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Without "=", find gives npos and the name is the whole argument. "--screen=800x600"
        // gives "--screen", and the value then starts one character after it.
        const auto name = argument->substr(0, argument->find('='));
        const bool hasOwnValue = name != *argument;
        const auto* option = std::ranges::find(known, name, &Option::name);
        // A flag takes no value, so "--help=yes" is refused as unknown.
        if (option == std::end(known) || (hasOwnValue && option->value.empty()))
            throw BadOption(fmt::format("unknown option \"{}\"; try --help", *argument));

        // Stays empty for a flag, and for an option that ends the command line without its value.
        std::string_view value;
        if (hasOwnValue)
            value = argument->substr(name.size() + 1);
        else if (!option->value.empty() && argument + 1 != arguments.end())
            value = *++argument;
        if (!option->read(options, value))
            throw BadOption(fmt::format("{} needs {} ({}), not \"{}\"", name, option->value, option->help, value));
    }
    return options;
}

int runProgram(const Program& program, const Arguments& arguments)
{
    // A file that would pass the limit on its size is a failed write like any other, which the app outlives.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // The whole line is parsed before help is considered, so a bad option beside --help is
        // still an error.
        const Options options = parseOptions(arguments);
        if (options.help)
            printHelp(program);
        else
            program.run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        // BadOption is caught as a std::exception like the rest, so its real type has to be asked
        // for here.
        return dynamic_cast<const BadOption*>(&error) ? badOptionStatus : EXIT_FAILURE;
    }
}

}  // namespace app
