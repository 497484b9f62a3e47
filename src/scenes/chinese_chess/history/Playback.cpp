/*
 * Steps through a loaded game while keeping the board, the captured pieces, the move list and the
 * players' bars on the same step. Button presses, rows chosen in the list and the autoplay timer
 * all end in goToStep, which redraws the four views together. Autoplay is a chain of one-shot
 * timers: each tick shows a step and arms the next, and isAutoPlaying_ says whether the chain may
 * go on.
 */
#include "scenes/chinese_chess/history/Playback.h"

#include "scenes/chinese_chess/history/GameResult.h"
#include "views/chinese_chess/replay/MoveList.h"
#include "views/chinese_chess/replay/ReplayBoard.h"

#include <utility>

namespace scenes::chess {
namespace {

using Control = views::chess::ReplayControls::Control;

constexpr auto stepPeriod = 1200ms;
constexpr auto tapCheckDelay = 50ms;

}  // namespace

Playback::Playback(const views::chess::ReplayGame& game, Views views, GameResult& result)
    : game_(game), views_(views), result_(result)
{
    // The list's own rows and button take their touches; the panes behind take the rest of the touch, so only its
    // beginning comes by here.
    views_.main.touch.listen(lifetime_, [this](const engine::Touch& touch) {
        if (touch.began())
            tapCheck_.once(tapCheckDelay, [this] { views_.moves.setOpen(false); });
        return false;
    });
    views_.moves.chosen.listen(lifetime_, [this](int step) {
        views_.moves.setOpen(false);
        goToStep(step);
    });
    views_.moves.toggled.listen(lifetime_, [this] { toggleMoveList(); });
    // Only remembered here: the next Play acts on it, and any step shown before then clears it, so
    // Play goes on from that step.
    result.closed.listen(lifetime_, [this] { restartOnPlay_ = true; });

    if (game.count() > 2)
        views_.moves.show(2);
    views_.board.show(game, 1);
    views_.players.showStep(game.step(1));
    views_.captured.show(game.capturedAt(1), game.myPlayer);
}

void Playback::press(Control control)
{
    // Share leaves before the timer is stopped, so it doesn't interrupt autoplay. A press during
    // an animation is dropped, not queued.
    if (control == Control::Share || views_.board.isAnimating())
        return;
    autoPlay_.stop();
    switch (control) {
    case Control::Pause: isAutoPlaying_ = false; break;
    case Control::Play:
        isAutoPlaying_ = true;
        views_.moves.setOpen(false);
        // After the result the replay starts over: the board stays at the end until the first tick shows step 2.
        if (std::exchange(restartOnPlay_, false)) {
            views_.moves.scrollToTop();
            currentStep_ = 1;
        }
        autoPlay_.once(stepPeriod, [this] { tick(); });
        break;
    case Control::Next:
        if (currentStep_ < game_.count()) {
            views_.moves.setOpen(false);
            stopAutoPlay();
            goToStep(currentStep_ + 1);
        }
        break;
    case Control::Previous:
        if (currentStep_ > 1) {
            views_.moves.setOpen(false);
            stopAutoPlay();
            goToStep(currentStep_ - 1);
        }
        break;
    case Control::Share: break;
    }
    views_.controls.setPlaying(isAutoPlaying_);
}

void Playback::tick()
{
    if (!isAutoPlaying_ || currentStep_ >= game_.count())
        return;
    // goToStep may end the play, so the flag is read again before arming. With a count of 5, play
    // from step 1 shows 2, 3 and 4; step 4 stops it, and no further tick follows.
    goToStep(currentStep_ + 1);
    if (isAutoPlaying_)
        autoPlay_.once(stepPeriod, [this] { tick(); });
}

void Playback::stopAutoPlay()
{
    isAutoPlaying_ = false;
    autoPlay_.stop();
    views_.controls.setPlaying(false);
}

void Playback::goToStep(int step)
{
    currentStep_ = step;
    views_.moves.show(step);
    views_.board.show(game_, step);
    views_.captured.show(game_.capturedAt(step), game_.myPlayer);
    views_.players.showStep(game_.step(step));
    restartOnPlay_ = false;
    // A game with a count of 2 brings no result, since its step 1 fails the second test.
    if (step == game_.count() - 1 && step > 1) {
        stopAutoPlay();
        result_.showSoon(game_);
    }
}

void Playback::toggleMoveList()
{
    // Closing the list doesn't resume a play that opening it stopped.
    const bool open = !views_.moves.isOpen();
    if (open) {
        stopAutoPlay();
        views_.board.stopHoldingControls();
    }
    views_.moves.setOpen(open);
}

}  // namespace scenes::chess
