#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/replay/ReplayGame.h"

namespace views {
class ActionBar;
class Button;
class Label;
}  // namespace views

namespace views::chess {

/// The band below the board: the view count, previous, play or pause, next, and the share button.
class ReplayControls : public Group {
public:
    enum class Control { Previous, Play, Pause, Next, Share };

    /// `middle` is the band's vertical middle.
    explicit ReplayControls(double middle);

    Signal<Control> pressed;

    /// A game without moves has only the share button.
    void showSteps(bool shown);
    void setPlaying(bool playing);
    void setViews(int views);

private:
    Group& steps_;
    Label* views_ = nullptr;
    Button* play_ = nullptr;
    Button* pause_ = nullptr;
};

/// The two players' bars of a replay, each with its clock, the one whose move is shown lit. The user's own bar shows
/// the level of the game's time and leaves the stored one alone.
class ReplayPlayers : public Group {
public:
    ReplayPlayers(const ReplayGame& game, std::function<void()> onExit);

    void showStep(const ReplayStep& step);

private:
    struct Clock {
        Label* time = nullptr;
        Image* lit = nullptr;
    };

    Clock addClock(double middle, double right);

    const ReplayGame& game_;
    Clock top_;
    Clock bottom_;
};

}  // namespace views::chess
