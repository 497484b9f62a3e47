/*
 * Finds the moments that gallery entries pass through and brings the app back to them. A survey
 * performs entries and notes each shot that has a scene, by entry and number. A visit performs the
 * entry again up to that shot, lets the caller act and drops the rest by throwing, while a
 * rehearsal prepares the rig first and lets the entry run on. Both finish by stopping the app and
 * looking for problems and stray files.
 */
#include "Situations.h"

#include "Forgeries.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <filesystem>

namespace soak {
namespace {

namespace fs = std::filesystem;
using core::Language;
using gallery::Entry;
using gallery::Studio;

constexpr Language languages[] = {Language::Vietnamese, Language::English, Language::Chinese};
constexpr engine::Size screens[] = {{320, 568}, {320, 480}};

/// Ends an entry early: the rest of it would not find the app as it left it.
struct Interruption {};

void survey(const Entry& entry, Survey& found)
{
    int shots = 0;
    Studio studio({.language = Language::English}, [&](Studio&, const std::string& state) {
        if (const auto scene = Studio::scene(); !scene.empty())
            found.situationsOf[scene].push_back({&entry, shots, entry.name + '/' + state});
        // Shots without a scene count too, because a visit counts every shot to find its place.
        ++shots;
    });
    found.registeredScenes = engine::runtime().scenes().names();
    studio.perform(entry);
    std::ranges::move(writtenByServer(studio.link()), std::back_inserter(found.messages));
}

/// A path made of a forged name anywhere but in the documents folder would lead up to one of these.
void expectNothingStrayed(const fs::path& folder)
{
    const fs::path working = fs::current_path();
    for (const fs::path& place : {folder.parent_path(), working, working.parent_path()}) {
        std::error_code absent;
        // Removing is also the test: it gives true only if the file was there, and it leaves
        // nothing behind for the next check. The error code keeps a failure from throwing.
        EXPECT_FALSE(fs::remove(place / strayFile, absent)) << "A forged name led to " << place / strayFile;
    }
}

void expectCleanEnd(Studio& studio, const std::string& run)
{
    // Stopped before the check, so that problems of the shutdown are reported as well.
    studio.stop();
    expectNoProblem(studio, "the end of " + run);
    const fs::path folder = studio.phone().folder.path();
    for (const auto& file : fs::directory_iterator(folder))
        EXPECT_EQ(file.path().filename(), "documents");
    expectNothingStrayed(folder);
}

}  // namespace

Survey surveyGallery(const Round& round)
{
    auto& entries = gallery::Entries::all();
    // Sorted before any situation points into this list. The order by name also keeps the rounds'
    // shares alike: round 1 of 4 takes entries 1, 5, 9 and so on.
    std::ranges::sort(entries, {}, &Entry::name);

    Survey found;
    for (auto index = round.index; index < std::ssize(entries); index += round.count)
        survey(entries[index], found);
    return found;
}

void visit(const Situation& situation, Dice& dice, const std::function<void(rig::Rig&)>& act)
{
    trace("visiting " + situation.name);
    int shots = 0;
    Studio studio({dice.pick(languages), dice.pick(screens)}, [&](Studio& posed, const std::string&) {
        // For shot 2 the calls numbered 0 and 1 return, and the third one acts.
        if (shots++ < situation.shot)
            return;
        // A silent link would leave what the caller does without an answer.
        if (posed.link().weather == rig::Link::Weather::Silent)
            posed.link().weather = rig::Link::Weather::Clear;
        act(posed);
        throw Interruption{};
    });
    try {
        studio.perform(*situation.entry);
        // Reached only when the entry ends before the wanted shot.
        ADD_FAILURE() << situation.name << " did not come about";
    } catch (const Interruption&) {
        expectCleanEnd(studio, situation.name);
    }
}

void rehearse(const Entry& entry, const std::function<void(rig::Rig&)>& prepare)
{
    trace("rehearsing " + entry.name);
    Studio studio({.language = Language::English}, [](Studio&, const std::string&) { paint(); });
    // Comes before the entry, so that what it sets up, such as tampering, holds from the entry's
    // first step.
    prepare(studio);
    try {
        studio.perform(entry);
    } catch (const std::exception& lost) {
        trace(lost.what());  // The entry's own: what the app throws is caught by its loop and is a problem.
    }
    expectCleanEnd(studio, entry.name);
}

bool expectNoProblem(rig::Rig& rig, std::string_view after)
{
    const auto problems = rig.takeProblems();
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem << "\nafter " << after;
    // Failures here do not end the test, so a caller that wants to stop must look at the result or
    // at HasFailure.
    return problems.empty();
}

void paint()
{
    EXPECT_FALSE(rig::Rig::screenshot().empty());
}

std::vector<std::string> writtenByServer(const rig::Link& link)
{
    std::vector<std::string> messages;
    // Keeps the order of the log, on which callers rely to tell what came after a sign-in.
    for (const auto& crossing : link.log()) {
        if (!crossing.toServer)
            messages.push_back(crossing.text);
    }
    return messages;
}

}  // namespace soak
