#pragma once

#include "engine/Timer.h"

namespace scenes::caro {

class TableLink;

/// Asks for the table again while a request for it has had no answer for long. Nothing else would: before a game no
/// time report comes, and during one a report shows the room behind only by its version, which a lost answer to a
/// seat broadcast or to the tap on a result leaves as it was.
class Vigil {
public:
    explicit Vigil(TableLink& link);

private:
    void check() const;

    TableLink& link_;
    engine::Timer watch_;
};

}  // namespace scenes::caro
