#pragma once

#include "engine/Timer.h"
#include "views/chinese_chess/replay/ReplayControls.h"

namespace views::chess {
class CapturedPane;
class MoveList;
class ReplayBoard;
}  // namespace views::chess

namespace scenes::chess {

class GameResult;

/// Shows a loaded game a step at a time on the board, the pane of captured pieces, the move list and the players'
/// bars: by the controls, from the list, or a step each period while it plays. The last move stops the play and brings
/// the result; play after the result has been closed starts over.
class Playback {
public:
    struct Views {
        engine::Group& main;  ///< A touch on it that no control takes closes the list.
        views::chess::ReplayBoard& board;
        views::chess::CapturedPane& captured;
        views::chess::MoveList& moves;
        views::chess::ReplayControls& controls;
        views::chess::ReplayPlayers& players;
    };

    /// Shows the first step.
    Playback(const views::chess::ReplayGame& game, Views views, GameResult& result);

    /// Any control but the share button; none acts while a piece moves.
    void press(views::chess::ReplayControls::Control control);

    void stop() { autoPlay_.stop(); }

private:
    void tick();
    void stopAutoPlay();
    void goToStep(int step);
    void toggleMoveList();

    const views::chess::ReplayGame& game_;
    Views views_;
    GameResult& result_;
    int currentStep_ = 1;
    bool isAutoPlaying_ = false;
    bool restartOnPlay_ = false;
    engine::Timer autoPlay_;
    engine::Timer tapCheck_;
    base::Lifetime lifetime_;
};

}  // namespace scenes::chess
