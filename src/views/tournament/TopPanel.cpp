/*
 * Fills the panel once, in the constructor, from the state as it stands at the given moment. A
 * finished tournament gets the podium from its latest ranks; otherwise the state works out a timer
 * panel, and its kind picks the top line while its own-game value picks what stands at the bottom.
 * Both routes need the tournament's detail, so without it the background stays bare. Text lines go
 * through addLine, which centres a line together with its optional date.
 */
#include "views/tournament/TopPanel.h"

#include "base/Pattern.h"
#include "core/util/Dates.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/Countdown.h"

namespace views::tournament {
namespace {

using TournamentUtil::OwnGame;
using TournamentUtil::TimerCase;

constexpr double topLineY = 20;
constexpr double countdownY = 72;
constexpr double bottomLineY = 122;
constexpr double lineSize = 13;
constexpr double dateGap = 4;
constexpr Size enterPadding{20, 20};
// A colour, in spite of its name; the lines' wording comes in separately.
constexpr Color text{251, 236, 203};
constexpr Color highlight{255, 203, 72};
constexpr Color enterFill{46, 158, 107};
constexpr Color enterPressed{30, 112, 74};

struct Place {
    std::string_view picture;
    Size size;
    Size avatar;
    double maskScale;
    double nameBelow;
};

// Indexed by finishing place, winner first. The last figure is how far the name lies below the
// picture's centre.
constexpr Place places[] = {
    {"tournament_result_1.png", {100, 126}, {88, 88}, 0.4, 48},
    {"tournament_result_2.png", {79.2, 97.2}, {65, 65}, 0.275, 35},
    {"tournament_result_3.png", {79.2, 97.2}, {65, 65}, 0.275, 35},
};
constexpr double placeGap = 10;
constexpr double firstY = 68;
constexpr double othersY = 80;
constexpr double avatarLift = 0.1;  // Of the picture's height, above its centre.
constexpr double maskSide = 220;    // "round_mask.png" at scale 1.

std::string pattern(std::string_view text, int figure)
{
    return base::formatPattern(text, std::to_string(figure));
}

}  // namespace

TopPanel::TopPanel(const TournamentUtil::DetailState& state, TournamentUtil::Moment now) : state_(state)
{
    addImage(getImagePath("bg_tournament_timer.png"), {WIDTH, height}, {WIDTH / 2, height / 2});
    const auto* detail = state.detail();
    // renderTimer dereferences the detail without a check of its own, so this return has to come
    // before it.
    if (!detail)
        return;
    if (detail->status == static_cast<int>(protocol::TournamentStatus::FINISHED))
        renderPodium(detail->latestRanks);
    else
        renderTimer(state.timerPanel(now));
}

// Centres line and date as a pair, keeping 6 free at both sides. If WIDTH were 320, a line of 150
// with a date of 76 gives dateWidth 80 and left 45, and the date runs from 199 to 275. A line of
// 300 would start at -30, so it is held at 6 with a label width of 228, and the date moves to 238
// and ends at 314.
void TopPanel::addLine(double y, const std::string& line, const std::optional<std::string>& date, Color color)
{
    const Font font{.size = lineSize};
    const std::string when = date ? Util::convertDateTimeHourToString(*date) : std::string();
    const double lineWidth = engine::textWidth(line, font);
    // The gap counts as part of the date's width, so a line without a date is centred on its own.
    const double dateWidth = when.empty() ? 0 : dateGap + engine::textWidth(when, font);
    const double left = std::max(6.0, (WIDTH - lineWidth - dateWidth) / 2);
    add<Label>({.text = line,
                .at = {left, y},
                .width = WIDTH - 12 - dateWidth,
                .textFontSize = lineSize,
                .textColor = color,
                .textAlign = Align::Left});
    if (!when.empty())
        add<Label>({.text = when,
                    .at = {std::min(left + lineWidth, WIDTH - 6 - dateWidth) + dateGap, y},
                    .textFontSize = lineSize,
                    .textColor = highlight,
                    .textAlign = Align::Left});
}

void TopPanel::renderTimer(const TournamentUtil::TimerPanel& panel)
{
    const auto& detail = *state_.detail();
    const int current = detail.currentRoundIndex.value_or(0);
    switch (panel.kind) {
    // Returns rather than breaks: with nothing to wait for there is no countdown and no own-game
    // line either.
    case TimerCase::NONE: return;
    // This case and the next one write to the bottom line themselves. The own-game switch further
    // down uses the same height, so the two would overlap if the state gave an own game here.
    case TimerCase::WAITING_FOR_START:
        addLine(topLineY, std::string(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_START_TOURNAMENT), panel.date, text);
        if (state_.registered())
            addLine(bottomLineY,
                    std::string(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_START_TOURNAMENT_REGISTER_SUCCESSFULLY), {},
                    highlight);
        else
            addLine(bottomLineY, std::string(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_START_TOURNAMENT_WARNING), {},
                    text);
        break;
    case TimerCase::WAITING_FOR_ROUND:
        addLine(topLineY, pattern(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_START_ROUND, current), panel.date, text);
        addLine(bottomLineY, std::string(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_SUGGEST_BETTING), {}, highlight);
        break;
    case TimerCase::KICK_OFF:
        addLine(topLineY, pattern(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_KICK_OFF_MATCH, current), {}, highlight);
        break;
    case TimerCase::NEXT_ROUND:
        // Names the round after the current one: during round 3 the text says 4.
        addLine(topLineY, pattern(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_NEXT_ROUND_IMMEDIATELY, current + 1), {},
                text);
        break;
    case TimerCase::FINISH:
        addLine(topLineY, std::string(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_FINISH_TOURNAMENT), {}, text);
        break;
    }
    add<Countdown>({.seconds = panel.left, .at = {WIDTH / 2, countdownY}});

    switch (panel.own) {
    case OwnGame::NONE: return;
    case OwnGame::BYE:
        return addLine(bottomLineY, std::string(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_BYE_MATCH), {}, highlight);
    case OwnGame::DONE:
        return addLine(bottomLineY, std::string(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_COMPLETE_MATCH), {},
                       highlight);
    case OwnGame::ENTER: break;
    }
    const std::string label(MUI.TOURNAMMENT_TIMER_STATUS_WAITING_FOR_ENTER_MATCH);
    // The button grows with its translated label, 10 to a side, until it would come within 6 of
    // the panel's edges.
    const double width = std::min(engine::textWidth(label, Font{.size = lineSize}) + enterPadding.width, WIDTH - 12);
    add<Button>({.at = {WIDTH / 2, bottomLineY},
                 .size = {width, enterPadding.height},
                 .shape = {.fill = {enterFill, enterPressed}, .cornerRadius = 4},
                 .text = label,
                 .fontSize = lineSize,
                 .onRelease = [this] { enterGame.emit(); }});
}

// Takes the ranks as already sorted, best first: the position in the vector alone decides the
// place, and entries after the third are ignored.
void TopPanel::renderPodium(const std::vector<protocol::Standing>& ranks)
{
    const double firstX = WIDTH / 2;
    // Half of both pictures plus the gap: 50 + 10 + 39.6 = 99.6 to the left for second place and
    // to the right for third.
    const double sideOffset = places[0].size.width / 2 + placeGap + places[1].size.width / 2;
    const Point centres[] = {{firstX, firstY}, {firstX - sideOffset, othersY}, {firstX + sideOffset, othersY}};
    // Fewer than three finishers leave their places empty.
    for (std::size_t place = 0; place < std::min<std::size_t>(ranks.size(), 3); ++place) {
        const auto& [picture, size, avatarSize, maskScale, nameBelow] = places[place];
        const Point centre = centres[place];
        const Point face{centre.x, centre.y - size.height * avatarLift};
        // The avatar gets a group of its own because the mask is set on the whole group; the
        // picture and the name go on the panel itself and stay uncut.
        auto& frame = addGroup();
        frame.add<Avatar>({.id = ranks[place].user.avatar, .at = face, .size = avatarSize, .noTouch = true});
        // For the winner 220 * 0.4 = 88, the avatar's full size; for the others 220 * 0.275 =
        // 60.5, which trims an avatar of 65 a little at the edges.
        const double side = maskSide * maskScale;
        frame.setMask(getImagePath("round_mask.png"), {{face.x - side / 2, face.y - side / 2}, {side, side}});
        addImage(getImagePath(picture), size, centre);
        add<Label>({.text = ranks[place].username,
                    .at = {centre.x, centre.y + nameBelow},
                    .width = size.width - 8,
                    .textFontSize = place == 0 ? 12.0 : 10.0,
                    .textColor = text,
                    .bold = true});
    }
}

}  // namespace views::tournament
