#include "Situations.h"

#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <filesystem>

namespace soak {
namespace {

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
        ++shots;
    });
    found.registeredScenes = engine::runtime().scenes().names();
    studio.perform(entry);
    std::ranges::move(writtenByServer(studio.link()), std::back_inserter(found.messages));
}

void expectCleanEnd(Studio& studio, const std::string& run)
{
    studio.stop();
    expectNoProblem(studio, "the end of " + run);
    for (const auto& file : std::filesystem::directory_iterator(studio.phone().folder.path()))
        EXPECT_EQ(file.path().filename(), "documents");
}

}  // namespace

Survey surveyGallery(const Round& round)
{
    auto& entries = gallery::Entries::all();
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
        if (shots++ < situation.shot)
            return;
        if (posed.link().weather == rig::Link::Weather::Silent)
            posed.link().weather = rig::Link::Weather::Clear;
        act(posed);
        throw Interruption{};
    });
    try {
        studio.perform(*situation.entry);
        ADD_FAILURE() << situation.name << " did not come about";
    } catch (const Interruption&) {
        expectCleanEnd(studio, situation.name);
    }
}

void rehearse(const Entry& entry, const std::function<void(rig::Rig&)>& prepare)
{
    trace("rehearsing " + entry.name);
    Studio studio({.language = Language::English}, [](Studio&, const std::string&) { paint(); });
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
    return problems.empty();
}

void paint()
{
    EXPECT_FALSE(rig::Rig::screenshot().empty());
}

std::vector<std::string> writtenByServer(const rig::Link& link)
{
    std::vector<std::string> messages;
    for (const auto& crossing : link.log()) {
        if (!crossing.toServer)
            messages.push_back(crossing.text);
    }
    return messages;
}

}  // namespace soak
