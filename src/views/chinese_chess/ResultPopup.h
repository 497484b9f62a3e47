#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/Outcome.h"
#include "views/chinese_chess/Table.h"

namespace views::chess {

/// Shows who won, what each player won or lost, and how the viewers' side bets came out.
class ResultPopup : public Group {
public:
    enum class Choice { Share, Close };

    ResultPopup(const Table& table, const Outcome& outcome);

    /// The popup stays until its listener removes it.
    Signal<Choice> popupEvent;
};

}  // namespace views::chess
