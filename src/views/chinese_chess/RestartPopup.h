#pragma once

#include "protocol/chess/Match.h"
#include "views/Kit.h"
#include "views/chinese_chess/Table.h"

namespace views::chess {

/// Shows the two players of a game that has ended in a draw.
class RestartPopup : public Group {
public:
    RestartPopup(const Table& table, protocol::chess::RestartReason reason);

    /// Close was released. The popup stays until its listener removes it.
    Signal<> popupEvent;
};

}  // namespace views::chess
