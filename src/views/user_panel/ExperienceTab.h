#pragma once

#include "views/user_panel/TabContent.h"

namespace views::user_panel {

/// The user's level, wins and losses in each game.
class ExperienceTab : public TabContent {
public:
    ExperienceTab();
};

}  // namespace views::user_panel
