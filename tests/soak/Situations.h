#pragma once

#include "Trial.h"
#include "gallery/Gallery.h"

namespace soak {

/// A moment at which the gallery takes a picture of a screen. Trials start from these, so a screen joins them all by
/// having an entry there.
struct Situation {
    const gallery::Entry* entry = nullptr;
    int shot = 0;  ///< From 0.
    std::string name;
};

/// What playing the gallery's entries has shown.
struct Survey {
    std::map<std::string, std::vector<Situation>> situationsOf;  ///< By the scene on top.
    std::vector<std::string> messages;                           ///< All that the server wrote.
    std::vector<std::string> registeredScenes;

    /// Every scene is as likely as the others.
    [[nodiscard]] const Situation& anySituation(Dice& dice) const { return dice.pick(dice.pick(situationsOf).second); }
};

/// Plays that round's share of the entries; by default, all.
[[nodiscard]] Survey surveyGallery(const Round& round = {});

/// Brings a new app into the situation, in any language and on any screen size, and hands it to `act`. Then fails the
/// test for each unhandled error, missing resource and file outside the documents folder.
void visit(const Situation& situation, Dice& dice, const std::function<void(rig::Rig&)>& act);

/// Plays an entry for as long as it finds its way, after `prepare` has set the new app up. Checks as `visit` does.
void rehearse(const gallery::Entry& entry, const std::function<void(rig::Rig&)>& prepare);

/// Fails the test for each unhandled error and missing resource since the last call. True when there was none.
bool expectNoProblem(rig::Rig& rig, std::string_view after);

/// Draws the whole screen, which nothing else does without a window.
void paint();

[[nodiscard]] std::vector<std::string> writtenByServer(const rig::Link& link);

}  // namespace soak
