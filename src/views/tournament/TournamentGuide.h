#pragma once

#include "views/widget/Lists.h"

namespace views::tournament {

/// How tournaments work, in fixed texts that scroll.
class TournamentGuide : public Group {
public:
    explicit TournamentGuide(const Rect& area);
};

}  // namespace views::tournament
