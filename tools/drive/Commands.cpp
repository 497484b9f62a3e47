/*
 * Turns one line of text into an action on the Driver and a text answer. runCommand finds the
 * first word in a table, checks the number of words and calls the entry's function, which reads
 * its arguments from a Call and may add output to it. Failures travel as exceptions and become a
 * single error line. Places are counted from the screen's corner on the way in and out, whereas
 * the Driver works in the stage's coordinates, so the corner is added when reading and subtracted
 * when listing.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace drive {
namespace {

using namespace engine;

Point screenCorner()
{
    return runtime().stage().screen().corner();
}

/// A command's line, read from left to right, and what it prints.
struct Call {
    Driver& driver;
    std::istringstream line;
    // Reaches the caller only if the command succeeds; after an exception the answer holds the
    // error alone.
    std::string output;

    template <class T>
    T next()
    {
        T value{};
        if (!(line >> value))
            throw Error("an argument is missing or wrong");
        return value;
    }

    // The braces matter: they fix the evaluation from left to right, so that X is read before Y.
    // With the screen's corner at (0, 20), "160 40" becomes (160, 60).
    Point place() { return Point{next<double>(), next<double>()} + screenCorner(); }

    // Takes the remainder with its inner spaces, so that a text of several words needs no quotes.
    // Only the space before it is skipped.
    std::string rest()
    {
        std::string text;
        if (!std::getline(line >> std::ws, text))
            throw Error("an argument is missing");
        return text;
    }
};

void swipe(Call& call)
{
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and both places come from the same stream.
    const Point from = call.place();
    call.driver.swipe(from, call.place());
}

void pressKey(Call& call)
{
    const auto name = call.next<std::string>();
    if (name == "return")
        call.driver.pressReturn();
    else if (name == "back" || name == "menu")
        call.driver.press(name == "back" ? Key::Back : Key::Menu);
    else
        throw Error("no key is called " + name);
}

// Adds one line, such as `10 20 100 30 "Play" field covered`: corner, size, label and then the
// marks that apply. What is hidden is left out.
void list(Call& call, const Sight& sight, const Sighting& sighting)
{
    const Cover cover = sight.coverOf(sighting);
    if (cover == Cover::Hidden)
        return;
    std::string label = sighting.label;
    // A label of several lines would otherwise break the rule of one line for each sighting.
    std::ranges::replace(label, '\n', ' ');
    const Point corner = sighting.box.corner() - screenCorner();
    call.output += fmt::format("{:.0f} {:.0f} {:.0f} {:.0f} \"{}\"{}{}{}\n", corner.x, corner.y, sighting.box.width,
                               sighting.box.height, label, sighting.kind == Kind::Field ? " field" : "",
                               cover == Cover::Dimmed ? " covered" : "", sighting.isClipped() ? " clipped" : "");
}

void listTexts(Call& call)
{
    const Sight sight;
    for (const Sighting* text : sight.texts())
        list(call, sight, *text);
}

void listPictures(Call& call)
{
    const Sight sight;
    for (const Sighting& sighting : sight.all()) {
        if (sighting.kind == Kind::Picture)
            list(call, sight, sighting);
    }
}

struct Command {
    std::string_view name;
    std::string_view arguments;  ///< A word for each, or one for the rest of the line.
    void (*run)(Call&);
    // Set for commands that read with `rest`, whose text may hold any number of words.
    bool takesRest = false;

    /// Before the command acts, so that one given a word too many does nothing.
    void checkCount(std::string_view line) const
    {
        std::istringstream words{std::string(line)};
        // Starting at -1 makes "tap 1 2 3" count as three arguments.
        std::ptrdiff_t given = -1;  // The command's own name.
        for (std::string word; words >> word;)
            ++given;
        // One more than the spaces: "X1 Y1 X2 Y2" wants four and "back|menu|return" one. Too few
        // are not caught here but by Call when it reads past the end.
        const auto wanted = arguments.empty() ? 0 : std::ranges::count(arguments, ' ') + 1;
        if (!takesRest && given > wanted)
            throw Error(fmt::format("{} takes {}", name, arguments.empty() ? "nothing" : arguments));
    }
};

void waitFor(Call& call)
{
    const auto milliseconds = call.next<int>();
    if (milliseconds < 0)
        throw Error("a wait cannot be negative");
    call.driver.wait(Duration(milliseconds));
}

// Names must differ, as the first match is run. The order is also that of the help.
constexpr Command commands[] = {
    {"tap", "X Y", [](Call& call) { call.driver.tap(call.place()); }},
    {"tap-text", "TEXT", [](Call& call) { call.driver.tapText(call.rest()); }, true},
    {"tap-picture", "FILE-NAME", [](Call& call) { call.driver.tapPicture(call.rest()); }, true},
    {"swipe", "X1 Y1 X2 Y2", swipe},
    {"type", "TEXT", [](Call& call) { call.driver.type(call.rest()); }, true},
    {"key", "back|menu|return", pressKey},
    {"wait", "MS", waitFor},
    {"wait-scene", "NAME", [](Call& call) { call.driver.waitScene(call.rest()); }, true},
    {"wait-text", "TEXT", [](Call& call) { call.driver.waitText(call.rest()); }, true},
    {"scene", "", [](Call& call) { call.output = Driver::scene() + '\n'; }},
    {"texts", "", listTexts},
    {"pictures", "", listPictures},
    {"suspend", "", [](Call& call) { call.driver.suspend(); }},
    {"resume", "", [](Call& call) { call.driver.resume(); }},
    {"shot", "FILE", [](Call& call) { Driver::saveScreenshot(call.rest()); }, true},
    {"help", "", [](Call& call) { call.output = commandHelp(); }},
};

}  // namespace

std::string runCommand(Driver& driver, std::string_view line)
{
    Call call{driver, std::istringstream(std::string(line))};
    try {
        const auto name = call.next<std::string>();
        // Compares the word with the `name` of each entry; the end of the table means there is no
        // such command.
        const auto* command = std::ranges::find(commands, name, &Command::name);
        if (command == std::end(commands))
            throw Error("no command is called " + name);
        command->checkCount(line);
        command->run(call);
        return call.output + "ok\n";
    } catch (const std::exception& error) {
        std::string why = error.what();
        std::ranges::replace(why, '\n', ' ');  // The reader takes the first line that starts so as the end.
        return fmt::format("error: {}\n", why);
    }
}

// Built from the same table that runCommand searches, so a new entry appears here by itself.
std::string commandHelp()
{
    std::string help;
    for (const Command& command : commands)
        help += fmt::format("  {}{}{}\n", command.name, command.arguments.empty() ? "" : " ", command.arguments);
    return help;
}

}  // namespace drive
