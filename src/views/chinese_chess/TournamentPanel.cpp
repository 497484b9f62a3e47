/*
 * Builds a black panel with a title, a note and a countdown from the table record, and drops it
 * again when the game runs. Each showing starts from an empty group, so the contents depend only
 * on the record at that moment. A press on the panel's button goes out through the room's signal,
 * and the panel does not change the table's status itself.
 */
#include "views/chinese_chess/TournamentPanel.h"

#include "base/Pattern.h"
#include "views/Controls.h"
#include "views/Countdown.h"
#include "views/TableTexts.h"
#include "views/chinese_chess/RoomLayout.h"

namespace views::chess {
namespace {

using Constants::GAME_STATUS;
using protocol::Role;

constexpr double textInset = 10;
constexpr double fontSize = 14;
constexpr double cornerRadius = 5;
constexpr double buttonDrop = 45;
constexpr double countdownRise = 20;
constexpr auto countdownSlideTime = 100ms;
constexpr Color warningColor{1, 0.647, 0};

struct Wait {
    std::string title;
    std::string note;
    std::chrono::seconds time;
};

// Waiting for the round is tested first and wins if both waits apply. Its time is dereferenced
// directly, so isWaitingForRoundStart() may hold only while that time is set. A table in neither
// wait gets the kick-off texts with 0 seconds.
Wait waitOf(const Table& table)
{
    if (table.isWaitingForRoundStart()) {
        return {MUI.TOURNAMENT_GAME_WAIT_FOR_START_ROUND, MUI.TOURNAMENT_GAME_WAIT_FOR_START_ROUND_BETTING,
                *table.gameData.waitingTimeForStartRound};
    }
    return {MUI.TOURNAMENT_GAME_WAIT_FOR_KICK_OFF, MUI.TOURNAMENT_GAME_WAIT_FOR_KICK_OFF_WARNING,
            table.isWaitingForKickOff() ? *table.gameData.remainingTimeForKickOf : 0s};
}

}  // namespace

TournamentPanel::TournamentPanel(const Table& table, const RoomSignal& events)
    : Group(screenCenter()), table_(table), events_(events)
{
}

void TournamentPanel::showTournamentTimer()
{
    clear();
    // Both sides derive from WIDTH: at 400 the panel is 390 by 300. With the origin in its centre,
    // the title then sits at y = 10 - 150 = -140 and the note at 140.
    const Size size{WIDTH - 10, WIDTH - 100};
    auto& ground = addRect(size, {}, palette::black);
    ground.setCornerRadius(cornerRadius);
    ground.setStroke(palette::hairline);

    const Wait wait = waitOf(table_);
    const auto addText = [&](const std::string& text, double y, Anchor anchor, Color color) {
        add<Text>({.text = text,
                   .at = {0, y},
                   .font = {.size = fontSize},
                   .color = color,
                   .anchor = anchor,
                   .box = {size.width - 2 * textInset, 0},
                   .align = Align::Center});
    };
    addText(wait.title, textInset - size.height / 2, anchor::TopCenter, palette::white);
    addText(wait.note, size.height / 2 - textInset, anchor::BottomCenter, warningColor);
    auto& countdown = add<Countdown>({.seconds = wait.time});

    // The button needs both players present. After that only a guest in WAITING or a host in READY
    // gets one, so a viewer sees the countdown alone.
    if (!table_.isWaitingForKickOff() || !table_.areBothOnline())
        return;
    if (table_.is(Role::Guest, GAME_STATUS.WAITING))
        offer(RoomAction::Ready, MUI.TOURNAMENT_READY_BUTTON_LABEL, countdown);
    else if (table_.is(Role::Host, GAME_STATUS.READY))
        offer(RoomAction::Start, MUI.TOURNAMENT_START_BUTTON_LABEL, countdown);
}

void TournamentPanel::offer(RoomAction action, const std::string& pattern, DisplayObject& countdown)
{
    // Raises the countdown from the centre to make room for the button below it.
    countdown.setY(-countdownRise);
    auto& button = add<Button>({.at = {0, buttonDrop},
                                .size = layout::mainButtonSize,
                                .images = withHighlight("btn_orange"),
                                .text = base::formatPattern(pattern, minutesText(table_.gameData.time))});
    button.released.listen(button.lifetime(), [this, action, &button, &countdown] {
        // Hiding the button at once prevents a second press from sending the action again.
        button.setVisible(false);
        engine::tween(countdown, {.time = countdownSlideTime, .y = 0});
        // The action goes out last, because a listener may rebuild the panel, and that clears both
        // the button and the countdown used above.
        events_.emit(action);
    });
}

void TournamentPanel::hideTournamentTimer()
{
    clear();
}

// While the table is not playing, each call starts a new countdown from the seconds in the record,
// so the record should be brought up to date first.
void TournamentPanel::updateTournamentTimer()
{
    if (table_.isTournamentMatch() && table_.gameData.status != GAME_STATUS.PLAYING)
        showTournamentTimer();
    else
        hideTournamentTimer();
}

}  // namespace views::chess
