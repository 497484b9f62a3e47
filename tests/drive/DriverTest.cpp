/*
 * Checks the driver that operates the program as a player would: reading the visible texts,
 * tapping by label and running text commands. Each test builds a small view, acts on it through
 * the fixture or through drive::runCommand(), and looks at the rows tapped or the texts reported.
 * Drawing order matters, because what is added later lies on top of what came before.
 */
#include "drive/Commands.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/TextField.h"
#include "engine/Timer.h"
#include "support/ViewTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public ViewTest {
protected:
    // Each button records its own vertical position when released, so tests can tell buttons with
    // equal labels apart.
    Button& addButton(const std::string& label, Point at)
    {
        return view().add<Button>(
            {.at = at, .size = {100, 30}, .label = label, .onRelease = [this, at] { tappedRows.push_back(at.y); }});
    }

    std::vector<double> tappedRows;
};

// An opaque cover hides a text, while one of 0.6 alpha or a clear one leaves it readable. Position
// counts too: one text lies far to the side, another below the 50-point clip of its list. The two
// "shadowed" texts are one point apart and are reported once, as a text with its shadow.
TEST_F(DriverTest, SeesOnlyWhatAPlayerCanRead)
{
    view().add<Text>({.text = "buried", .at = {160, 50}});
    view().addRect({320, 40}, {160, 50}, palette::black);
    view().add<Text>({.text = "dimmed", .at = {160, 100}});
    view().addRect({320, 40}, {160, 100}, palette::black.withAlpha(0.6));
    view().add<Text>({.text = "under glass", .at = {160, 150}});
    view().addRect({320, 40}, {160, 150}, palette::clear);
    view().add<Text>({.text = "invisible", .at = {160, 200}}).setVisible(false);
    view().add<Text>({.text = "aside", .at = {500, 200}});
    auto& list = view().addGroup({0, 300});
    list.setClip(Rect({0, 0}, {320, 50}));
    list.add<Text>({.text = "scrolled away", .at = {160, 90}});
    list.add<Text>({.text = "shadowed", .at = {161, 21}});
    list.add<Text>({.text = "shadowed", .at = {160, 20}});

    EXPECT_THAT(texts(), ElementsAre("dimmed", "under glass", "shadowed"));
}

// The dimmed "Play" at 50 is passed over for the clear ones, which are ordered by position, 150
// before 200, although 200 was added first. "Play again" doesn't count while exact matches exist,
// but the part "again" is enough when there are none.
TEST_F(DriverTest, TapsTheClearestExactMatchInReadingOrder)
{
    addButton("Play", {160, 50});
    view().addRect({320, 40}, {160, 50}, palette::black.withAlpha(0.6));
    addButton("Play again", {160, 100});
    addButton("Play", {160, 200});
    addButton("Play", {160, 150});

    tapText("Play");
    tapText("Play", 1);
    tapText("again");

    EXPECT_THAT(tappedRows, ElementsAre(150, 200, 100));
    EXPECT_THROW(tapText("Resign"), drive::Error);
}

// The button flips between full and 0.01 alpha every millisecond, so a single glance could miss
// it; each of the five taps must still land.
TEST_F(DriverTest, TapsWhatPulsesThoughItFadesFromSightInEachBeat)
{
    auto& button = addButton("Play again", {160, 100});
    Timer beat;
    beat.every(1ms, [&button] { button.setAlpha(button.alpha() < 1 ? 1 : 0.01); });

    for (int tap = 0; tap < 5; ++tap)
        tapText("Play again");

    EXPECT_THAT(tappedRows, ElementsAre(100, 100, 100, 100, 100));
}

// The view starts 44 points below the screen's corner, so "tap 160 44" hits the button at 0, and
// the field centred at 160, 100 is reported with its corner at 60, 129.
TEST_F(DriverTest, CommandsCountFromTheScreensCornerAndSayWhatWentWrong)
{
    addButton("Play", {160, 0});
    const auto& field = view().add<TextField>({.at = {160, 100}, .size = {200, 30}, .placeholder = "Name"});

    // The order matters: tapping the placeholder focuses the field that the next command types
    // into.
    for (const char* line : {"tap 160 44", "tap-text Name", "type Lan Ánh", "key return", "wait 100"})
        EXPECT_EQ(drive::runCommand(*this, line), "ok\n") << line;
    for (const char* line : {"fly", "tap 1", "tap x y", "tap 160 44 9", "wait -1", "scene now", "key home", "tap-text",
                             "wait-scene Nowhere", "shot /"})
        EXPECT_TRUE(drive::runCommand(*this, line).starts_with("error: ")) << line;

    // "tap 160 44 9" aims at the button as well, so a single recorded tap shows that the faulty
    // command was refused before it acted.
    EXPECT_THAT(tappedRows, ElementsAre(0));
    EXPECT_EQ(field.text(), "Lan Ánh");
    EXPECT_THAT(drive::runCommand(*this, "texts"), HasSubstr("60 129 200 30 \"Lan Ánh\" field\nok\n"));
}

// The posted function throws when the loop runs it, so the wait is needed before the problems are
// collected. They are expected in the order in which they arose.
TEST_F(DriverTest, TheRigNotesMissingResourcesAndUnhandledErrors)
{
    view().addImage("assets/images/no-such-picture.png", {10, 10});
    phone().sound.playEffect("assets/sound/no-such-sound.mp3");
    runtime().post([] { throw std::runtime_error("boom"); });
    wait(100ms);

    EXPECT_THAT(takeProblems(),
                ElementsAre(HasSubstr("no-such-picture"), HasSubstr("no-such-sound"), HasSubstr("boom")));
}

}  // namespace
