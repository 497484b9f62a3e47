#pragma once

#include "base/Handle.h"
#include "base/Signal.h"
#include "engine/Timer.h"
#include "views/chinese_chess/replay/ReplayGame.h"

namespace engine {
class Group;
}

namespace views {
class ResultPopupHistory;
}

namespace scenes::chess {

/// The end of a replayed game: a moment after its last move has been shown, the winner and the loser over the board.
class GameResult {
public:
    explicit GameResult(engine::Group& layer) : layer_(layer) {}

    /// The user closed it.
    base::Signal<> closed;

    /// Unless one shows already. `game` must outlive the wait.
    void showSoon(const views::chess::ReplayGame& game);
    void cancel() { delay_.stop(); }

private:
    void show(const views::chess::ReplayGame& game);

    engine::Group& layer_;
    base::Handle<views::ResultPopupHistory> popup_;
    engine::Timer delay_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::chess
