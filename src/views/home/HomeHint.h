#pragma once

#include "views/Hint.h"

namespace views {

/// Points a newcomer to the two side panes of the home screen.
class HomeHint : public Hint {
public:
    HomeHint();
};

}  // namespace views
