#pragma once

// The parts that the light, full-screen pages have in common.

#include "views/Kit.h"

namespace views {

class Label;

/// Where the rule of the first title lies.
inline constexpr double firstRuleY = 68;

/// From a rule up to the middle of its title.
inline constexpr double titleLift = 12;

/// Covers the screen in light grey, takes every touch, and adds a dark bar, ROW_HEIGHT high, with a back button.
void addPage(Group& parent, std::function<void()> onBack);

/// That bar alone.
void addTopBar(Group& parent, std::function<void()> onBack);

/// Adds an orange title that stands on an orange rule. `ruleStart` is the left end of the rule.
Label& addSectionTitle(Group& parent, std::string title, Point ruleStart, double width);

}  // namespace views
