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

    /// Has the pictures that a result may show made ready on the workers while a game is played: the popup comes with
    /// its end, a frame that has enough work of its own.
    static void prepare();

    /// The popup stays until its listener removes it.
    Signal<Choice> popupEvent;
};

}  // namespace views::chess
