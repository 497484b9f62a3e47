/*
 * Lays out a replay's step buttons, view count and share button, and the two players' bars with
 * their clocks. Every button of the band emits its Control through one signal and changes nothing
 * by itself, so whoever listens has to call setPlaying, setViews and showSteps to update the
 * picture. The players' bars work the same way: showStep takes both clocks and the lights from the
 * step it is given.
 */
#include "views/chinese_chess/replay/ReplayControls.h"

#include "core/util/Dates.h"
#include "views/ActionBar.h"
#include "views/Controls.h"

namespace views::chess {

using Control = ReplayControls::Control;

namespace {

constexpr Size stepButton{42, 30};
constexpr Size playButton{64, 30};
constexpr Size shareButton{40, 28};
constexpr double eyeSide = 28;
constexpr double gap = 6;
constexpr double clockIcon = 16;
constexpr double clockWidth = 44;
constexpr double exitSide = 30;

}  // namespace

// steps_ holds everything but the share button, which is added to the band itself and so stays
// when showSteps hides the group.
ReplayControls::ReplayControls(double middle) : steps_(addGroup())
{
    const auto button = [this](Group& parent, Point at, Size size, const char* picture, Control control) -> Button& {
        // The release handler outlives this constructor, so it copies `control`; a reference would
        // dangle.
        return parent.add<Button>(
            {.at = at, .size = size, .images = withoutHighlight(picture), .onRelease = [this, control] {
                 pressed.emit(control);
             }});
    };
    const double centre = WIDTH / 2 - shareButton.width / 2;
    // Play and pause share one place. The setPlaying call at the end of the constructor hides one
    // of them, so the two are not seen together.
    play_ = &button(steps_, {centre, middle}, playButton, "btn_replayplay", Control::Play);
    pause_ = &button(steps_, {centre, middle}, playButton, "btn_replaypause", Control::Pause);
    // Half of each button and the gap, 32 + 6 + 21, put this centre 59 to the left of the play
    // button's; the next button stands 59 to the right.
    const double previous = centre - playButton.width / 2 - gap - stepButton.width / 2;
    button(steps_, {previous, middle}, stepButton, "btn_replayprev", Control::Previous);
    button(steps_, {centre + playButton.width / 2 + gap + stepButton.width / 2, middle}, stepButton, "btn_replaynext",
           Control::Next);
    views_ = &steps_.add<Label>({.text = "0",
                                 .at = {previous - stepButton.width / 2 - gap, middle},
                                 .textFontSize = 14,
                                 .textAlign = Align::Right});
    steps_.addImage(getImagePath("icon_eye.png"), {eyeSide, eyeSide}, {views_->left() - eyeSide / 2 - 2, middle});
    button(*this, {WIDTH - gap - shareButton.width / 2, middle}, shareButton, "icon_facebook_share", Control::Share);
    setPlaying(false);
}

void ReplayControls::showSteps(bool shown)
{
    steps_.setVisible(shown);
}

void ReplayControls::setPlaying(bool playing)
{
    play_->setVisible(!playing);
    pause_->setVisible(playing);
}

void ReplayControls::setViews(int views)
{
    views_->setText(std::to_string(views));
}

// Keeps a reference to the game for showStep, so the game must outlive this view.
ReplayPlayers::ReplayPlayers(const ReplayGame& game, std::function<void()> onExit) : game_(game)
{
    const bool hostBelow = game.myPlayer == rules::Seat::Host;
    const auto& below = hostBelow ? game.host : game.guest;
    const auto& above = hostBelow ? game.guest : game.host;
    const auto playerOf = [](const protocol::chess::PlayerSummary& summary) {
        return ActionBar::Player{summary.avatar, summary.username, summary.money, summary.chineseChessLevel};
    };
    add<ActionBar>({.player = playerOf(above), .bottom = ACTION_BAR_HEIGHT, .profileTap = true, .isPast = true});
    add<ActionBar>({.player = playerOf(below), .bottom = HEIGHT, .profileTap = true, .isPast = true});
    top_ = addClock(ACTION_BAR_HEIGHT / 2, WIDTH - gap);
    // Stands 30 further in than the top clock, which leaves the end of the lower bar to the exit
    // button.
    bottom_ = addClock(HEIGHT - ACTION_BAR_HEIGHT / 2, WIDTH - exitSide - gap);
    add<Button>({.at = {WIDTH - exitSide / 2, HEIGHT - ACTION_BAR_HEIGHT / 2},
                 .size = {exitSide, exitSide},
                 .images = {getImagePath("btn_leave_hl.png"), getImagePath("btn_leave.png")},
                 .onRelease = std::move(onExit)});
}

ReplayPlayers::Clock ReplayPlayers::addClock(double middle, double right)
{
    // The time takes 44 inwards from `right` and the 16 wide icon stands before it, so the icon's
    // centre is 52 from `right`.
    const double iconX = right - clockWidth - clockIcon / 2;
    addImage(getImagePath("timer/timer_0.png"), {clockIcon, clockIcon}, {iconX, middle});
    Clock clock;
    // Lies over the unlit picture at the same place, so showStep has one picture per clock to
    // switch.
    clock.lit = &addImage(getImagePath("timer/timer_17.png"), {clockIcon, clockIcon}, {iconX, middle});
    clock.lit->setVisible(false);
    clock.time = &add<Label>({.text = "00:00", .at = {right, middle}, .textAlign = Align::Right});
    return clock;
}

void ReplayPlayers::showStep(const ReplayStep& step)
{
    const bool hostBelow = game_.myPlayer == rules::Seat::Host;
    bottom_.time->setText(Util::convertTimeToString(hostBelow ? step.hostTime : step.guestTime));
    top_.time->setText(Util::convertTimeToString(hostBelow ? step.guestTime : step.hostTime));
    // The first and last steps carry no move, and they leave the lights as they were.
    if (step.move) {
        const bool mineMoved = step.move->player == rules::numberOf(game_.myPlayer);
        bottom_.lit->setVisible(mineMoved);
        top_.lit->setVisible(!mineMoved);
    }
}

}  // namespace views::chess
