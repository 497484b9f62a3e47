/*
 * Builds what covers a Caro table when a game has ended: a light veil that asks for a restart when
 * tapped, a pulsing prompt, and over both a result popup with one band for each side. The popup
 * has a veil of its own that blocks touches over the same area, so the restart is reached once the
 * close button has removed the popup. All positions derive from the middle of the covered area and
 * the band's size.
 */
#include "views/caro/FinishScreen.h"

#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Controls.h"

#include <algorithm>
#include <array>

namespace views::caro {
namespace {

// About 12% black, which leaves the finished board readable; the popup's veil is about 78%.
constexpr double lightVeil = 30.0 / 255;
constexpr double heavyVeil = 200.0 / 255;
constexpr auto fadeTime = 1000ms;
constexpr Size promptSize{240, 36};  ///< A dark pill, so that the gold reads on the paper.
constexpr double promptVeil = 0.85;
constexpr Size bandSize{300, 64};
constexpr double bandGap = 4;
constexpr Size avatarSize{44, 44};
constexpr double avatarLeft = 12;
// The avatar ends at 12 + 44 = 56 from the band's left edge, which leaves 10 before the name.
constexpr double nameLeft = 66;
// The least width of the name, and the whole width of the line below it.
constexpr double nameRoom = 120;
constexpr double nameGap = 4;
constexpr double winningsRoom = 110;  // Ruby and "+" and seven figures.
constexpr double lineOffset = 10;
constexpr Size reasonSize{56, 56};
constexpr double reasonFromRight = 40;
constexpr double rubySide = 16;
constexpr double winningsFromRight = 14;
constexpr Size closeSize{26, 26};
constexpr Color winnerInk = palette::black;
constexpr Color loserInk = palette::white;

/// The area that the screen covers: all but the bottom strip.
double coveredHeight()
{
    return HEIGHT - ACTION_BAR_HEIGHT;
}

double boardMiddle()
{
    return coveredHeight() / 2;
}

/// Fades out and in again for as long as it lives.
void pulse(DisplayObject& prompt)
{
    // Each half takes fadeTime, so a full cycle lasts two seconds. The callbacks hold the prompt
    // by reference, so they must not run once it is gone.
    engine::tween(prompt, {.time = fadeTime, .alpha = 0},
                  [&prompt] { engine::tween(prompt, {.time = fadeTime, .alpha = 1}, [&prompt] { pulse(prompt); }); });
}

}  // namespace

// An unknown reason gives an empty string, for which addBand() draws no picture.
std::string endReasonPicture(int reason)
{
    using Entry = std::pair<int, const char*>;
    const std::array<Entry, 6> pictures{{{GAME_DATA.QUIT, "bg_end_quit.png"},
                                         {GAME_DATA.NORMAL, "bg_end_caro.png"},
                                         {GAME_DATA.STALEMATED, "bg_end_stalemated.png"},
                                         {GAME_DATA.TIME_UP, "bg_end_timesup.png"},
                                         {GAME_DATA.RESIGNED, "bg_end_resigned.png"},
                                         {GAME_DATA.DISCONNECTED, "bg_end_disconnected.png"}}};
    const auto* found = std::ranges::find(pictures, reason, &Entry::first);
    return found == pictures.end() ? "" : found->second;
}

FinishScreen::FinishScreen(const FinishOutcome& outcome)
{
    auto& veil = addRect({WIDTH, coveredHeight()}, {0, 0}, palette::black.withAlpha(lightVeil), anchor::TopLeft);
    // Emits when the finger lifts, not when it goes down.
    veil.touch.listen(lifetime(), [this](const Touch& touch) {
        if (touch.ended())
            restartMatch.emit();
        return true;
    });
    veil.blockTouches();
    addPrompt();
    addResult(outcome);
}

void FinishScreen::addPrompt()
{
    auto& prompt = addGroup({WIDTH / 2, boardMiddle()});
    prompt.addRect(promptSize, {}, palette::lacquer.withAlpha(promptVeil)).setCornerRadius(promptSize.height / 2);
    // A radius of half the height makes the ends full half circles. The label is narrower by one
    // height, 240 - 36 = 204, which keeps its text off them.
    prompt.add<Label>({.text = MUI.TAP_TO_RESTART_TITLE,
                       .width = promptSize.width - promptSize.height,
                       .textFontSize = 16,
                       .textColor = palette::gold,
                       .bold = true,
                       .shrinkTo = promptSize.width - promptSize.height});
    pulse(prompt);
}

void FinishScreen::addResult(const FinishOutcome& outcome)
{
    auto& popup = addGroup();
    auto& veil = popup.addRect({WIDTH, coveredHeight()}, {0, 0}, palette::black.withAlpha(heavyVeil), anchor::TopLeft);
    veil.blockTouches();
    // The middles lie (64 + 4) / 2 = 34 above and below the centre. Each band reaches 32 from its
    // own middle, which leaves the gap of 4 between them.
    const double topMiddle = boardMiddle() - (bandSize.height + bandGap) / 2;
    const double bottomMiddle = boardMiddle() + (bandSize.height + bandGap) / 2;
    // isWinner speaks of the bottom side, so the top band takes the opposite and exactly one band
    // is drawn as won.
    addBand(popup, outcome.top, topMiddle, !outcome.isWinner, outcome);
    addBand(popup, outcome.bottom, bottomMiddle, outcome.isWinner, outcome);
    const double bandRight = (WIDTH + bandSize.width) / 2;
    // The button sticks out of the top band's upper right corner by 4 on both sides. Its handler
    // reads result_ only on release, by which time the assignment below has been made.
    popup.add<Button>(
        {.at = {bandRight - closeSize.width / 2 + 4, topMiddle - bandSize.height / 2 + closeSize.height / 2 - 4},
         .size = closeSize,
         .images = withHighlight("btn_end_close"),
         .onRelease = [this] { result_.remove(); }});
    result_ = popup;
}

/// The winner's band is gold with his winnings, the loser's dark with the reason of the end.
void FinishScreen::addBand(Group& popup, const FinishSide& side, double middle, bool won, const FinishOutcome& outcome)
{
    const double left = (WIDTH - bandSize.width) / 2;
    const double right = left + bandSize.width;
    popup.addImage(getImagePath(won ? "bg_game_end_win.png" : "bg_game_end_lose.png"), bandSize, {WIDTH / 2, middle});
    popup.add<Avatar>({.id = side.avatar,
                       .at = {left + avatarLeft + avatarSize.width / 2, middle},
                       .size = avatarSize,
                       .noTouch = true,
                       .mood = won ? Constants::AVATAR::HAPPY : Constants::AVATAR::SAD});
    const Color ink = won ? winnerInk : loserInk;
    // The name has the band up to what stands at its right end: the reason's picture, or the winnings.
    const double nameEnd =
        won ? right - winningsFromRight - winningsRoom : right - reasonFromRight - reasonSize.width / 2;
    popup.add<Label>({.text = side.username,
                      .at = {left + nameLeft, middle - lineOffset},
                      .width = std::max(nameRoom, nameEnd - nameGap - left - nameLeft),
                      .textColor = ink,
                      .textAlign = Align::Left,
                      .bold = true,
                      .keepsWhatFits = true});
    popup.add<Label>({.text = won ? MUI.WIN_LABEL : MUI.LOSE_LABEL,
                      .at = {left + nameLeft, middle + lineOffset},
                      .width = nameRoom,
                      .textFontSize = 12,
                      .textColor = ink,
                      .textAlign = Align::Left});
    // The loser's band ends here, so winnings are shown for the winner alone.
    if (!won) {
        if (const auto picture = endReasonPicture(outcome.reason); !picture.empty())
            popup.addImage(getImagePath(picture), reasonSize, {right - reasonFromRight, middle});
        return;
    }
    // With nothing won, both the amount and its ruby are left out.
    if (outcome.winMoney <= 0)
        return;
    // The amount is made first because the ruby's place depends on its width: for an amount 60
    // wide, the ruby's right edge lies 14 + 60 + 4 = 78 from the band's right edge.
    auto& amount = popup.add<Label>({.text = "+" + Util::format_num(outcome.winMoney),
                                     .at = {right - winningsFromRight, middle},
                                     .textFontSize = 15,
                                     .textColor = ink,
                                     .textAlign = Align::Right,
                                     .bold = true});
    popup.addImage(getImagePath("ruby.png"), {rubySide, rubySide},
                   {right - winningsFromRight - amount.width() - 4, middle}, anchor::CenterRight);
}

}  // namespace views::caro
