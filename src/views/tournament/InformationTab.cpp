/*
 * Draws a tournament's information page in two parts: a head with two buttons, and under it a
 * scrolling list that takes the height left over. The head is measured while it is drawn, so
 * renderHead must run first, and its result places the list. Both read the same state, whose
 * detail must be present. A tapped button only emits its action. prizeText and scheduledDays
 * supply wording for the list and need no view.
 */
#include "views/tournament/InformationTab.h"

#include "core/Global.h"
#include "core/TournamentUtil.h"
#include "core/util/Dates.h"
#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/widget/Lists.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

namespace views::tournament {
namespace {

using protocol::TournamentDetail;
using protocol::TournamentStatus;

constexpr double headHeight = 120;
constexpr double inset = 10;
constexpr double lineGap = 8;
constexpr double prizeGap = 22;
constexpr double scheduleRow = 25;
constexpr double iconSize = 12;
constexpr double modeIcon = 30;
constexpr Size registerIcon{16, 15};
constexpr Size buttonSize{140, 35};
// Bounds the length used for the end date. A std::chrono::years is an average Gregorian year, so
// this is 315,569,520 seconds, far inside the range of std::int64_t.
constexpr std::chrono::seconds longestSchedule = std::chrono::years{10};
constexpr Font nameFont{.size = 16, .bold = true};
constexpr Font lineFont{.size = 13};
constexpr Color headFill{27, 27, 27};
constexpr Color nameColour{255, 165, 0};
constexpr Color grey{170, 170, 170};
constexpr Color darkRow{31, 29, 30};
constexpr Color lightRow{43, 39, 40};

bool is(const TournamentDetail& detail, TournamentStatus status)
{
    return detail.status == static_cast<int>(status);
}

std::string ruleLine(const TournamentDetail& detail)
{
    return TournamentUtil::getGameType(detail.gameType).value_or("") + " - " +
           std::string(MUI.TOURNAMMENT_DETAILS_TAB_SWISS_SYSTEM) + " - " + std::to_string(detail.totalRound) + " " +
           std::string(MUI.TOURNAMMENT_DETAILS_TAB_ROUNDS);
}

// Ranks 1 to 3 have cups; everything else, also the 0 that renderList passes for a missing rank,
// gets the medal.
std::string_view prizeIcon(int rank)
{
    switch (rank) {
    case 1: return "icon_cup_gold.png";
    case 2: return "icon_cup_silver.png";
    case 3: return "icon_cup_bronze.png";
    default: return "icon_medal.png";
    }
}

// Takes the first and last numbers as they stand, so the rounds are expected in ascending order:
// 1, 2, 3 gives "1-3", and a single round 4 gives "4-4".
std::string span(const std::vector<int>& rounds)
{
    if (rounds.empty())
        return {};
    return std::to_string(rounds.front()) + "-" + std::to_string(rounds.back());
}

}  // namespace

// Builds the text from left to right: the count when it is above 1, the label of the rank, the
// money, then any bonus. Ranks 1 to 3 keep their label whatever the count; another rank, or none,
// chooses between the label for one and for several. Three awards of rank 4 read as 3, the label
// for several, and the money.
std::string prizeText(const protocol::Award& award)
{
    // Chinese runs its figures into the words; the other languages set them apart.
    const std::string_view gap = global().settings.language == core::Language::Chinese ? "" : " ";
    const int rank = award.rank.value_or(0);
    const bool several = award.quantity > 1;
    std::string text = several ? std::to_string(award.quantity) + std::string(gap) : "";
    text += rank == 1   ? MUI.PRIZE_LABEL_1
            : rank == 2 ? MUI.PRIZE_LABEL_2
            : rank == 3 ? MUI.PRIZE_LABEL_3
            : several   ? MUI.PRIZE_LABEL_LOWEST_SEVERAL
                        : MUI.PRIZE_LABEL_LOWEST;
    text += std::string(gap) + Util::toNumberWithSymol(award.money);
    if (const auto bonus = TournamentUtil::getExtraBonus(&award))
        text += " + " + *bonus;
    return text;
}

// The set drops repeats, so blocks at 9:00 and 15:00 on one date count once. A block without a
// time, or with one that yields no date, is left out.
int scheduledDays(const std::vector<protocol::PlannedRounds>& blocks)
{
    // A day is a whole local date: the 3rd of two months is two days.
    std::set<std::tuple<int, int, int>> days;
    for (const auto& block : blocks)
        if (const auto date = block.beginningTime ? Util::convertDateTime(*block.beginningTime) : std::nullopt)
            days.emplace(date->year, date->month, date->day);
    return static_cast<int>(days.size());
}

InformationTab::InformationTab(const TournamentUtil::DetailState& state, double height) : state_(state)
{
    const double top = renderHead();
    renderList(top, height - top);
}

double InformationTab::renderHead()
{
    const auto& detail = *state_.detail();
    auto& head = addGroup();  // behind the texts, as tall as they turn out
    auto& name = add<Text>({.text = TournamentUtil::getTournamentName(detail.names),
                            .at = {inset, inset},
                            .font = nameFont,
                            .color = nameColour,
                            .anchor = anchor::TopLeft,
                            .box = {WIDTH - 2 * inset, 2 * nameFont.size + 6}});
    // The name's box has room for two lines; the rest of the head is placed from the height the
    // text turned out to have.
    const double ruleTop = name.y() + name.height() + lineGap;
    const bool normal = detail.gameType == static_cast<int>(protocol::GameType::NORMAL_CHESS);
    addImage(getImagePath(normal ? "icon_mode_normal.png" : "icon_mode_mysterious.png"), {modeIcon, modeIcon},
             {inset + modeIcon / 2, ruleTop + lineFont.size / 2 + 4});
    const double textX = inset + modeIcon + 6;
    add<Text>({.text = ruleLine(detail),
               .at = {textX, ruleTop},
               .font = lineFont,
               .color = grey,
               .anchor = anchor::TopLeft,
               .box = {WIDTH - textX - inset, lineFont.size + 4}});
    const double registrantTop = ruleTop + lineFont.size + lineGap / 2;
    addImage(getImagePath("icon_register.png"), registerIcon,
             {textX + registerIcon.width / 2, registrantTop + lineFont.size / 2 + 1});
    add<Text>({.text = std::to_string(detail.registers.size()) +
                       std::string(MUI.TOURNAMMENT_DETAILS_TAB_TOTAL_REGISTER) + "/" +
                       std::to_string(state_.capacity()),
               .at = {textX + registerIcon.width + 6, registrantTop},
               .font = lineFont,
               .color = grey,
               .anchor = anchor::TopLeft});

    // A name of two lines makes the head taller rather than crowd the buttons.
    const double buttonLine =
        std::max(registrantTop + lineFont.size, modeIcon + ruleTop) + lineGap + buttonSize.height / 2;
    // With these constants buttonLine is ruleTop + 55.5, so the head needs ruleTop + 83. The
    // minimum of 120 holds until ruleTop passes 37, that is, until the name is taller than 19.
    const double height = std::max(headHeight, buttonLine + buttonSize.height / 2 + inset);
    head.addRect({WIDTH, height}, {WIDTH / 2, height / 2}, headFill);
    renderButtons(buttonLine);
    return height;
}

// The status chooses both buttons. Waiting: share, and register or cancel depending on
// state_.registered(). Finished: share the result, and see it. Any other status: share, and see
// the result.
void InformationTab::renderButtons(double y)
{
    const auto& detail = *state_.detail();
    const bool finished = is(detail, TournamentStatus::FINISHED);
    const auto button = [this, y](double x, const ButtonImages& images, std::string_view text, Action action) {
        // The inner lambda copies action, as the tap comes after this call has ended.
        add<Button>({.at = {x, y},
                     .size = buttonSize,
                     .images = images,
                     .text = std::string(text),
                     .fontSize = 14,
                     .onRelease = [this, action] { acted.emit(action); }});
    };
    const ButtonImages share{getImagePath("tournament_share_result_normal.png"),
                             getImagePath("tournament_share_result_click.png")};
    const ButtonImages main{getImagePath("tournament_see_result.png"), getImagePath("tournament_see_result_click.png")};
    if (finished)
        button(WIDTH / 4, share, MUI.TOURNAMMENT_DETAILS_TAB_SHARE_RESULT, Action::SHARE_RESULT);
    else
        button(WIDTH / 4, share, MUI.TOURNAMMENT_DETAILS_TAB_SHARE, Action::SHARE);
    // Registration is offered only while the tournament waits; the return keeps the lines below
    // from adding a second button in the same place.
    if (!is(detail, TournamentStatus::WAITING))
        return button(WIDTH * 3 / 4, main, MUI.TOURNAMMENT_DETAILS_TAB_SEE_RESULT_DETAIL, Action::SEE_RESULT);
    if (state_.registered())
        button(WIDTH * 3 / 4, main, MUI.TOURNAMMENT_DETAILS_TAB_CANCEL_REGISTRATION, Action::CANCEL);
    else
        button(WIDTH * 3 / 4, main, MUI.TOURNAMMENT_DETAILS_TAB_DO_REGISTRATION, Action::REGISTER);
}

// Works with y as the top edge of the next piece: each piece is placed from y and then moves it
// down by its own height, so the order of the code is the order on the page. The final y gives the
// length to scroll.
void InformationTab::renderList(double top, double height)
{
    const auto& detail = *state_.detail();
    // A page lower than its head gets a list of height 0, not a negative one.
    auto& scroll = add<ScrollView>({.at = {0, top}, .size = {WIDTH, std::max(height, 0.0)}});
    auto& content = scroll.content();
    double y = inset;
    // Draws one line and moves y on by prizeGap. Text with an icon starts at 10 + 12 + 6 = 28,
    // without one at 10.
    const auto line = [&](std::string text, Color colour, std::string_view icon = {}) {
        const double x = icon.empty() ? inset : inset + iconSize + 6;
        if (!icon.empty())
            content.addImage(getImagePath(icon), {iconSize, iconSize}, {inset + iconSize / 2, y + prizeGap / 2});
        content.add<Text>({.text = std::move(text),
                           .at = {x, y + prizeGap / 2},
                           .font = lineFont,
                           .color = colour,
                           .anchor = anchor::CenterLeft,
                           .box = {WIDTH - x - inset, prizeGap}});
        y += prizeGap;
    };
    // The note needs both texts filled, though only one is shown; any language but English shows
    // the vn text.
    if (detail.note && !detail.note->en.empty() && !detail.note->vn.empty()) {
        // One line across the middle, set smaller when it is long.
        content.add<Label>(
            {.text = global().settings.language == core::Language::English ? detail.note->en : detail.note->vn,
             .at = {WIDTH / 2, y + prizeGap / 2},
             .textFontSize = lineFont.size,
             .textColor = nameColour,
             .shrinkTo = WIDTH - 2 * inset});
        y += prizeGap;
    }

    line(std::string(MUI.TOURNAMMENT_DETAILS_TAB_TOTAL_AWARDS), COLOR::WHITE);
    for (const auto& award : detail.awards)
        line(prizeText(award), grey, prizeIcon(award.rank.value_or(0)));

    y += inset;
    std::string heading(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME);
    if (detail.isLongTournament) {
        // A count of 0 means that no block gave a date; the heading then stands without brackets.
        if (const int days = scheduledDays(detail.plannedRounds); days > 0)
            heading +=
                " (" + std::to_string(days) + std::string(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME_TOTAL_DATES) + ")";
        line(std::move(heading), COLOR::WHITE);
        for (std::size_t index = 0; index < detail.plannedRounds.size(); ++index) {
            const auto& block = detail.plannedRounds[index];
            content.addRect({WIDTH, scheduleRow}, {WIDTH / 2, y + scheduleRow / 2},
                            index % 2 == 0 ? darkRow : lightRow);
            content.add<Label>({.text = std::string(MUI.TOURNAMMENT_DETAILS_TAB_SCHEDULED_TIME_ROUND_LABEL) +
                                        span(block.includedRounds),
                                .at = {inset, y + scheduleRow / 2},
                                .width = WIDTH / 2 - inset,
                                .textFontSize = lineFont.size,
                                .textColor = grey,
                                .textAlign = Align::Left});
            content.add<Label>({.text = Util::convertDateTimeHourToString(block.beginningTime.value_or("")),
                                .at = {WIDTH - inset, y + scheduleRow / 2},
                                .textFontSize = lineFont.size,
                                .textColor = nameColour,
                                .textAlign = Align::Right});
            y += scheduleRow;
        }
    } else {
        line(std::move(heading), COLOR::WHITE);
        if (detail.beginningTime) {
            line(std::string(MUI.TOURNAMMENT_DETAILS_TAB_BEGINNING_DATE) + " " +
                     Util::convertDateTimeHourToString(*detail.beginningTime),
                 grey);
            const auto start = Util::getTimeStamp(*detail.beginningTime);
            // Figures that make no span of time up to a few years name no end.
            const double length = detail.roundTime * detail.totalRound;
            // The end is the start plus all rounds back to back: 7 rounds of 600 give 4200
            // seconds, or 70 minutes. The range is checked before the cast because converting NaN,
            // or a double too large for std::int64_t, is undefined behaviour. Without a start
            // there is no end line.
            if (start && std::isfinite(length) && length >= 0 && length <= longestSchedule.count())
                line(std::string(MUI.TOURNAMMENT_DETAILS_TAB_END_DATE) + " " +
                         Util::convertTimeStampToString(*start +
                                                        std::chrono::seconds(static_cast<std::int64_t>(length))),
                     grey);
        }
        content.add<Text>({.text = std::string(MUI.TOURNAMMENT_DETAILS_TAB_BREAK_TIME_WARNING),
                           .at = {inset, y + 4},
                           .font = lineFont,
                           .color = grey,
                           .anchor = anchor::TopLeft,
                           .box = {WIDTH - 30, 2 * prizeGap}});
        y += 2 * prizeGap;
    }
    // The content is at least as long as the view; a longer list gets an inset after its last
    // piece.
    scroll.setContentLength(std::max(y + inset, height));
}

}  // namespace views::tournament
