#pragma once

#include "views/Hint.h"

namespace views::chess {

/// Points a newcomer to the two side panels of a room, and to the pin of the captured pieces.
class RoomHint : public Hint {
public:
    RoomHint();
};

}  // namespace views::chess
