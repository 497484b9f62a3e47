/*
 * Reads the command line, picks measures from a table and reports their figures. Unless told
 * otherwise it starts itself again for each chosen measure with `--alone`, and that child prints
 * the value on one line and the detail on the next for the parent to read. The parent then prints
 * a table with verdicts, or one JSON object. The motions named on the command line are kept in a
 * global, for this process's own measures and for handing on to the children.
 */
#include "base/Json.h"
#include "bench/Measures.h"
#include "bench/Process.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using namespace bench;
using base::Json;

constexpr int badUsageStatus = 2;
constexpr std::string_view aloneOption = "--alone";
constexpr std::string_view motionOption = "--motion";

struct Measure {
    // Serves as the word on the command line, the argument given to the child and the name in the
    // JSON object.
    std::string_view key;
    double target;  ///< At most.
    Figure (*take)();
    std::string_view meaning;
};

constexpr Measure measures[] = {
    {"start_ratio", 1.5, startRatio, "process start to the splash painted, over the floor's first paint"},
    {"memory_ratio", 2.5, memoryRatio, "resident memory in a game at 2x, over the floor's"},
    {"frame_p99_share", 0.25, frameP99Share, "99th percentile of a frame's work and painting at 3x, over 33 ms"},
    {"frame_worst_share", 1, frameWorstShare, "the worst frame's work and painting at 3x, over 33 ms"},
    {"idle_paints", 0, idlePaints, "paints in 10 s on a screen where nothing moves"},
    {"idle_cpu_share", 0.02, idleCpuShare, "share of one core while waiting for the opponent's move"},
    {"move_frames", 5, moveFrames, "frames from the tap on a target to the move on the wire"},
    {"growth_ratio", 1.05, growthRatio, "resident memory after 200 games over that after 10"},
    {"framer_scaling", 1.5, framerScaling, "time per byte for a 4 MiB message over that for a 64 KiB one"},
};

void printHelp()
{
    fmt::print(
        "Usage: bench [--json | --alone] [--motion NAME...] [KEY...]\n"
        "Measures the client on a virtual display; without keys, in every way. The floor is a bare Qt window.\n\n"
        "  --json         print one object with the keys, in place of the table\n"
        "  --alone        take one measure in this very process, as for a profiler\n"
        "  --motion NAME  make the frame measures of that motion alone, which may be given again: lobby, game,\n"
        "                 caro, history, chat, football, tournament or screens\n\n");
    for (const Measure& measure : measures)
        fmt::print("  {:<19}{}\n", measure.key, measure.meaning);
}

// Filled by `run` before any measure is taken, and passed on by takeInNewProcess.
std::vector<std::string> motions;

/// So that no measure meets the caches or the heap of another.
Figure takeInNewProcess(const Measure& measure)
{
    Command command{besideThisProgram("bench"), std::string(aloneOption), std::string(measure.key)};
    for (const std::string& motion : motions) {
        command.emplace_back(motionOption);
        command.push_back(motion);
    }
    Process process(command);
    // The child's value has four significant digits, so the verdict and the JSON rest on the
    // rounded number. The value must be read before the detail, in the order in which `run` prints
    // them.
    const double value = std::stod(process.readLine());
    Figure figure{value, process.readLine()};
    process.wait();
    return figure;
}

void printTable(const std::vector<Measure>& chosen)
{
    constexpr auto row = "{:<19}{:>8}{:>9}  {:<8}{}\n";
    fmt::print(row, "key", "value", "at most", "", "from");
    for (const Measure& measure : chosen) {
        const auto [value, detail] = takeInNewProcess(measure);
        // A value equal to its target is met, which lets idle_paints reach its target of 0. A miss
        // shows only in the table and leaves the exit status alone.
        fmt::print(row, measure.key, value, measure.target, value <= measure.target ? "met" : "MISSED", detail);
        // Measures take long, so each row is pushed out at once, even into a pipe.
        std::fflush(stdout);
    }
}

void printJson(const std::vector<Measure>& chosen)
{
    Json all;
    for (const Measure& measure : chosen)
        all.set(measure.key, takeInNewProcess(measure).value);
    fmt::print("{}\n", all.dump());
}

int run(std::vector<std::string_view> arguments)
{
    // Removes every occurrence of the word, so repeating a flag or a key does no harm, and what is
    // left at the end was not understood.
    const auto takeFlag = [&](std::string_view flag) { return std::erase(arguments, flag) > 0; };
    const bool help = takeFlag("--help");
    const bool json = takeFlag("--json");
    const bool alone = takeFlag(aloneOption);
    // Erasing invalidates the iterator, so each round searches afresh. The flags are already gone
    // by now, so none of them can be taken for a motion's name.
    for (auto option = std::ranges::find(arguments, motionOption); option != arguments.end();
         option = std::ranges::find(arguments, motionOption)) {
        if (std::next(option) == arguments.end()) {
            printHelp();
            return badUsageStatus;
        }
        motions.emplace_back(*std::next(option));
        arguments.erase(option, std::next(option, 2));
    }
    chooseMotions(motions);
    // Has to be settled before the keys are taken out below, since that empties the list as well.
    const bool all = arguments.empty();
    std::vector<Measure> chosen;
    // The chosen measures follow the order of the table, not that of the command line.
    std::ranges::copy_if(measures, std::back_inserter(chosen),
                         [&](const Measure& measure) { return all || takeFlag(measure.key); });

    // `--alone` without a key selects every measure and so ends here too.
    if (help || !arguments.empty() || (alone && chosen.size() != 1)) {
        printHelp();
        return help ? EXIT_SUCCESS : badUsageStatus;
    }
    if (alone) {
        const auto [value, detail] = chosen.front().take();
        // This is the two-line form that takeInNewProcess reads; a line break within the detail
        // would cut it short there.
        fmt::print("{:.4g}\n{}\n", value, detail);
    } else if (json) {
        printJson(chosen);
    } else {
        printTable(chosen);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
