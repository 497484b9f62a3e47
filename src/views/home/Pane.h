#pragma once

// What the two side panes have in common.

#include "views/Kit.h"

namespace views {

class Label;

/// Fills a pane of that width from the top of the screen to the bottom.
void addPaneGround(Group& pane, double width);

/// Adds an orange title in `line`, and an orange rule along the bottom of it.
Label& addPaneTitle(Group& pane, std::string title, const Rect& line);

/// Adds a dark rule along the bottom of `line`.
void addPaneSeparator(Group& pane, const Rect& line);

}  // namespace views
