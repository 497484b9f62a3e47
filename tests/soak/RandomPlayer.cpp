/*
 * Drives the app with random input and checks it after every action. Each act first lets the
 * surroundings interfere, then draws one action, performs it and reports problems under that
 * action's name. Most actions aim at something seen on the screen, in front of the topmost
 * barrier. Every choice comes from the shared dice, so a draw added, dropped or moved changes all
 * that a seed leads to afterwards.
 */
#include "RandomPlayer.h"

#include "Situations.h"
#include "drive/Sight.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

namespace soak {
namespace {

using drive::Sighting;
using engine::Point;
using engine::Rect;
using engine::runtime;
using engine::TouchPhase;

constexpr int actionsPerPainting = 25;

const std::string texts[] = {
    "lananh",
    rig::Rig::password,
    "thuha",
    "1234",
    "0",
    "-1",
    "99999999999999999999",
    "lan@mail.example",
    " ",
    "%s%n",
    "../",
    "\"\\{",
    "Kỳ Vương 中炮 🐘",
    std::string(300, 'W'),
};

const Rect& screen()
{
    return runtime().stage().screen();
}

// Either kind of handler is enough.
bool listens(const engine::DisplayObject& object)
{
    return !object.touch.empty() || !object.tap.empty();
}

/// Like the dim layer under a dialog.
bool isBarrier(const Sighting& sighting)
{
    // The height is measured against the content, not the screen, so a layer that covers just the
    // content's height counts too.
    return listens(*sighting.object) && sighting.visible.width >= screen().width &&
           sighting.visible.height >= engine::contentSize.height;
}

/// It listens itself, or is the face of a control that does.
bool isControl(const Sighting& sighting)
{
    // The object must have a parent. A listening parent makes its children faces only when it is
    // lower than half the screen, 284 on a screen of 568; otherwise all that lies in a large
    // listening group would pass for a control.
    const engine::Group& parent = *sighting.object->parent();
    const bool isFace = listens(parent) && parent.stageBounds().height < screen().height / 2;
    return isFace || (listens(*sighting.object) && !isBarrier(sighting));
}

std::span<const Sighting> withinReach(std::span<const Sighting> all)
{
    // The search runs from the back to find the last barrier, and the barrier itself stays in
    // reach. With five sightings and a barrier at index 2, base() points to 3 and prev to 2, so 2
    // to 4 remain. The result looks into the caller's list and must not outlive it.
    const auto barrier = std::find_if(all.rbegin(), all.rend(), isBarrier);
    return barrier == all.rend() ? all : std::span(std::prev(barrier.base()), all.end());
}

std::vector<Rect> boxesOf(std::span<const Sighting> sightings, bool (*wanted)(const Sighting&))
{
    std::vector<Rect> boxes;
    for (const Sighting& sighting : sightings) {
        if (wanted(sighting))
            boxes.push_back(sighting.visible);
    }
    return boxes;
}

std::string describe(std::string_view action, Point at)
{
    return fmt::format("{} at ({:.0f}, {:.0f})", action, at.x, at.y);
}

}  // namespace

// Puts a picture into the phone's files and makes it the photo choice, so that picking a photo has
// something to give. Rig and dice are kept by reference and must outlive the player.
RandomPlayer::RandomPlayer(rig::Rig& rig, Dice& dice) : rig_(rig), dice_(dice)
{
    rig.phone().files.write("photo.png", rig.screenshot());
    rig.phone().photos.choice = rig.phone().files.path("photo.png");
}

void RandomPlayer::play(int actions)
{
    for (int count = 0; count < actions; ++count)
        act();
}

void RandomPlayer::act()
{
    beDistracted();
    // Read after the distractions, which may change the scene, and before the action, which may
    // leave it.
    const std::string scene = rig_.scene();
    const std::string action = chooseAction() + " on " + scene;
    trace(action);
    if (dice_.oneIn(actionsPerPainting))
        paint();
    // Checked before a restart, so that a problem is reported with the action that led to it.
    expectNoProblem(rig_, action);
    if (runtime().isExitRequested())
        rig_.restart();
}

std::string RandomPlayer::chooseAction()
{
    if (runtime().input().keyboardFocus() && dice_.oneIn(2))
        return type();

    // Asked in turn, so each gets its share of what the earlier ones left: 4% keys, 2.4% wheel,
    // 9.4% swipes, 8.4% hasty taps, and about 76% plain taps.
    constexpr std::pair<int, std::string (RandomPlayer::*)()> rarities[] = {
        {25, &RandomPlayer::pressKey},
        {40, &RandomPlayer::turnWheel},
        {10, &RandomPlayer::swipe},
        {10, &RandomPlayer::tapInHaste},
    };
    for (const auto& [rarity, action] : rarities) {
        if (dice_.oneIn(rarity))
            return (this->*action)();
    }
    return tap();
}

std::string RandomPlayer::tap()
{
    const Point at = aim();
    if (dice_.oneIn(15))
        rig_.doubleTap(at);
    else
        rig_.tap(at);
    return describe("a tap", at);
}

/// Waits for no transition and no frame, and may leave the finger down for the next action to find.
std::string RandomPlayer::tapInHaste()
{
    const Point at = aim();
    const int finger = dice_.between(0, 1);
    runtime().input().feedTouch(TouchPhase::Began, at, finger);
    // Finger 1 is lifted every time. Finger 0 stays down once in 5 times, which makes one hasty
    // tap in 10.
    if (finger != 0 || !dice_.oneIn(5))
        runtime().input().feedTouch(dice_.oneIn(5) ? TouchPhase::Cancelled : TouchPhase::Ended, at, finger);
    return describe("a hasty tap", at);
}

std::string RandomPlayer::swipe()
{
    constexpr double edge = 5;
    Point from = aim();
    // One swipe in three starts 5 units inside the left or right edge, at the height that was
    // aimed at.
    if (dice_.oneIn(3))
        from.x = screen().corner().x + (dice_.oneIn(2) ? edge : screen().width - edge);
    rig_.swipe(from, within(screen()), dice_.between(1, 8) * 40ms);
    return describe("a swipe", from);
}

std::string RandomPlayer::turnWheel()
{
    const Point at = aim();
    runtime().input().feedWheel(at, {0, static_cast<double>(dice_.between(-400, 400))});
    return describe("the wheel", at);
}

std::string RandomPlayer::type()
{
    if (dice_.oneIn(3)) {
        rig_.pressReturn();
        return "the return key";
    }
    const std::string& text = dice_.pick(texts);
    rig_.type(text);
    return "typing " + text;
}

std::string RandomPlayer::pressKey()
{
    const bool isBack = !dice_.oneIn(3);
    rig_.press(isBack ? engine::Key::Back : engine::Key::Menu);
    return isBack ? "the back key" : "the menu key";
}

void RandomPlayer::beDistracted()
{
    answerSheet();
    if (dice_.oneIn(20))
        rig_.wait(dice_.between(1, 3) * 1s);
    if (dice_.oneIn(400))
        rig_.wait(dice_.between(10, 70) * 1s);
    if (dice_.oneIn(300))
        rig_.link().cut();
    // The new latency, nothing or 100 to 800 ms, lasts until another draw changes it.
    if (dice_.oneIn(100))
        rig_.link().latency = dice_.oneIn(2) ? 0ms : dice_.between(1, 8) * 100ms;
    if (dice_.oneIn(300)) {
        rig_.suspend();
        rig_.wait(dice_.between(0, 5) * 1s);
        rig_.resume();
    }
}

void RandomPlayer::answerSheet()
{
    auto& sheets = rig_.phone().sheets;
    // The counter marks the first sheet without an answer. One call answers one sheet at most.
    if (sheetsAnswered_ < sheets.shown().size())
        sheets.choose(std::string(dice_.pick(sheets.shown()[sheetsAnswered_++].buttons)));
}

Point RandomPlayer::aim()
{
    // Each kind of target gets its turn when the one before it is missing or passed over.
    constexpr std::pair<int, bool (*)(const Sighting&)> percentages[] = {
        {70, [](const Sighting& seen) { return seen.label.ends_with("/dot.png"); }},  // Where a chosen piece may go.
        {65, isControl},
        {85, [](const Sighting& seen) { return seen.kind != drive::Kind::Shape; }},
    };
    // With all three kinds in sight, 70% of the aims go to a dot, 19.5% to a control, 8.9% to
    // anything that is no shape and 1.6% anywhere. Without dots, controls get 65%.
    const drive::Sight sight;
    for (const auto& [percentage, wanted] : percentages) {
        const auto boxes = boxesOf(withinReach(sight.all()), wanted);
        // The test for empty comes first: pick needs a box, and a missing kind costs no draw.
        if (!boxes.empty() && dice_.between(1, 100) <= percentage)
            return within(dice_.pick(boxes));
    }
    return within(screen());
}

Point RandomPlayer::within(const Rect& box)
{
    // Braces fix the order of the two draws, x before y. As arguments of a function they could be
    // drawn in either order, and a seed would not mean the same everywhere.
    return box.corner() + Point{box.width * dice_.fraction(), box.height * dice_.fraction()};
}

}  // namespace soak
