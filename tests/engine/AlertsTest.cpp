/*
 * Shows alerts with various labels and checks that exactly one button is drawn in the dark ink.
 * Each alert is made through the runtime, and its labels are then gathered from the stage's system
 * layer by walking down the tree of groups. As the search covers the whole layer, an alert must be
 * gone before the next one is shown.
 */
#include "engine/Alerts.h"

#include "EngineTest.h"
#include "engine/Text.h"

namespace engine {
namespace {

using Alerts = EngineTest;

/// The labels under `group` drawn in the dark ink of the golden button.
std::vector<std::string> inkedOnGold(const Group& group)
{
    std::vector<std::string> found;
    for (const auto& child : group.children()) {
        if (const auto* text = dynamic_cast<const Text*>(child.get()); text && text->color() == palette::lacquer)
            found.push_back(text->text());
        // Labels nested deeper are added after those found so far.
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            const auto deeper = inkedOnGold(*inner);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
    }
    return found;
}

TEST_F(Alerts, TheButtonTheCallerNamesStandsOutWhateverTheLabels)
{
    struct Case {
        std::vector<std::string> labels;
        // Counts from 1: with OK and Exit, 2 names Exit.
        int main;
        std::string standsOut;
    };
    const Case cases[] = {
        {{"同意", "不同意"}, 1, "同意"},
        {{"Yes", "No"}, 1, "Yes"},
        {{"OK", "Exit"}, 2, "Exit"},
        {{"Exit", "OK"}, 1, "Exit"},
        {{"Never", "No", "Yes"}, 3, "Yes"},
        {{"OK", "Not now", "Do not disturb"}, 2, "Not now"},
        {{"A label long enough to need a row of its own", "Cancel"}, 1, "A label long enough to need a row of its own"},
    };
    for (const auto& [labels, main, standsOut] : cases) {
        auto& alert = runtime.alerts().show({.message = "Sure?", .buttons = {labels, main}});
        EXPECT_EQ(inkedOnGold(runtime.stage().systemLayer()), std::vector{standsOut}) << standsOut;
        alert.removeSelf();
        runtime.advanceFrame();
    }

    // No main button is named here, and the only one still stands out.
    runtime.alerts().show({.message = "Done.", .buttons = {"Got it"}});
    EXPECT_EQ(inkedOnGold(runtime.stage().systemLayer()), std::vector<std::string>{"Got it"});
}

}  // namespace
}  // namespace engine
