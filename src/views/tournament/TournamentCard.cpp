/*
 * Lays out one lobby card inside a list row, using absolute positions in the row's own
 * coordinates. The name and organizer run down from the top edge, while the date and prize lines
 * are worked out upwards from the bottom edge, so a longer name doesn't move them. Several icons
 * are placed from the measured width of a text, which therefore has to be added first. Whether the
 * tournament is finished switches the name's colour and most of the icons to their grey forms.
 */
#include "views/tournament/TournamentCard.h"

#include "core/TournamentUtil.h"
#include "core/util/Dates.h"
#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "protocol/TournamentStates.h"
#include "views/Controls.h"

namespace views::tournament {
namespace {

using protocol::TournamentStatus;

constexpr double sideRoom = 7;
constexpr double cardHeight = 125;
constexpr double inset = 10;
constexpr double nameShare = 0.64;
constexpr Font nameFont{.size = 16};
constexpr Font smallFont{.size = 13};
constexpr double badgePadding = 5;
constexpr double badgeSlant = 12;
constexpr double smallIcon = 15;
constexpr double rubySize = 30;
constexpr double rubyGap = 8;
constexpr double stoneMargin = 8;  // Of the Ruby picture, around the stone.
constexpr double lineGap = 10;

constexpr Color cardFill{27, 27, 27};
constexpr Color nameColour{255, 165, 0};
constexpr Color grey{141, 141, 141};
constexpr Color waitingPlate{116, 170, 0};
constexpr Color runningPlate{246, 160, 1};
constexpr Color finishedPlate{51, 51, 51};

struct Badge {
    std::string_view text;
    Color plate;
};

// WAITING and any number the enum doesn't know both leave the switch and get the waiting badge, so
// an unexpected status still draws a card.
Badge badgeOf(int status)
{
    switch (static_cast<TournamentStatus>(status)) {
    case TournamentStatus::INPROGRESS: return {MUI.TOURNAMMENT_LOBBY_STATUS_INPROGRESS, runningPlate};
    case TournamentStatus::FINISHED: return {MUI.TOURNAMMENT_LOBBY_STATUS_FINISHED, finishedPlate};
    case TournamentStatus::WAITING: break;
    }
    return {MUI.TOURNAMMENT_LOBBY_STATUS_WAITING, waitingPlate};
}

// Puts the badge in the card's top right corner, sized to its text. A text 60 wide gives a plate
// 23 high whose lower edge is 70 long and whose upper edge is 82, the extra 12 making the slanted
// left side.
void addBadge(Group& card, const Rect& area, int status)
{
    const auto badge = badgeOf(status);
    const double textWidth = engine::textWidth(badge.text, smallFont);
    const double right = area.right();
    const double bottom = area.y + smallFont.size + 2 * badgePadding;
    const double left = right - textWidth - 2 * badgePadding;
    card.add<engine::Polygon>(
        std::vector<Point>{{left - badgeSlant, area.y}, {right, area.y}, {right, bottom}, {left, bottom}}, badge.plate);
    card.add<Text>({.text = std::string(badge.text),
                    .at = {right - badgePadding, (area.y + bottom) / 2},
                    .font = smallFont,
                    .color = COLOR::WHITE,
                    .anchor = anchor::CenterRight});
}

// Normal chess keeps one icon whether finished or not; other game types count as mysterious and
// have a grey variant.
std::string modeIcon(const protocol::TournamentSummary& tournament, bool isFinished)
{
    if (tournament.gameType == static_cast<int>(protocol::GameType::NORMAL_CHESS))
        return "icon_mode_normal.png";
    return isFinished ? "icon_grey_mystery.png" : "icon_mode_mysterious.png";
}

}  // namespace

Rectangle& drawTournamentCard(Group& row, double rowWidth, const protocol::TournamentSummary& tournament)
{
    const bool isFinished = tournament.status == static_cast<int>(TournamentStatus::FINISHED);
    // A card of 125 in a row of 140 leaves 7.5 above and below, so cards in neighbouring rows
    // stand 15 apart.
    const Rect area{{sideRoom, (CARD_ROW_HEIGHT - cardHeight) / 2}, {rowWidth - 2 * sideRoom, cardHeight}};
    // Added before the rest so that the texts and icons lie on top of it.
    auto& ground = row.addRect(area.size(), area.center(), cardFill);

    // The box is 2 * 16 + 6 = 38 high, room for two lines of the name. Its width stops at 64% of
    // the card, which leaves the right side to the badge.
    auto& name = row.add<Text>({.text = TournamentUtil::getTournamentName(tournament.names),
                                .at = {area.x + inset, area.y + inset},
                                .font = nameFont,
                                .color = isFinished ? grey : nameColour,
                                .anchor = anchor::TopLeft,
                                .box = {area.width * nameShare, 2 * nameFont.size + 6}});
    // Placed from the name's measured height, so it moves down when the name takes a second line.
    row.add<Text>({.text = std::string(MUI.TOURNAMMENT_LOBBY_ORG) + tournament.organizer,
                   .at = {area.x + inset, name.y() + name.height() + 4},
                   .font = smallFont,
                   .color = grey,
                   .anchor = anchor::TopLeft,
                   .box = {area.width * nameShare, smallFont.size + 4}});
    addBadge(row, area, tournament.status);

    // With the card's bottom at 132.5, the date line is centred at 132.5 - 10 - 7.5 = 115 and the
    // prize line at 115 - 15 - 10 = 90.
    const double dateLine = area.bottom() - lineGap - smallIcon / 2;
    const double prizeLine = dateLine - smallIcon - lineGap;
    double x = area.x + inset;
    row.addImage(getImagePath(isFinished ? "icon_cup_silver.png" : "icon_cup_gold.png"), {smallIcon, smallIcon},
                 {x + smallIcon / 2, prizeLine});
    auto& prize = row.add<Text>({.text = std::string(MUI.TOURNAMMENT_LOBBY_TOTAL_AWARDS) +
                                         Util::toNumberWithSymol(Util::calculateTotalAward(tournament.awards)),
                                 .at = {x + smallIcon + 4, prizeLine},
                                 .font = smallFont,
                                 .color = grey,
                                 .anchor = anchor::CenterLeft});
    // The picture has an empty margin, so it is pulled back by that much to leave a gap of 8
    // between the text and the stone itself. Here gap and margin cancel out, and the picture
    // starts right where the text ends.
    row.addImage(getImagePath(isFinished ? "icon_grey_ruby.png" : "icon_ruby.png"), {rubySize, rubySize},
                 {prize.x() + prize.width() + rubyGap + rubySize / 2 - stoneMargin, prizeLine});

    row.addImage(getImagePath(isFinished ? "icon_event_disabled.png" : "icon_event_enabled.png"),
                 {smallIcon, smallIcon}, {x + smallIcon / 2, dateLine});
    // A tournament without a beginning time keeps the calendar icon, with an empty text beside it.
    row.add<Text>({.text = tournament.beginningTime ? Util::convertDateTimeHourToString(*tournament.beginningTime) : "",
                   .at = {x + smallIcon + 4, dateLine},
                   .font = smallFont,
                   .color = grey,
                   .anchor = anchor::CenterLeft});
    // A game type without a name of its own is shown as mystery chess, in step with the icon
    // chosen by modeIcon.
    auto& mode = row.add<Text>({.text = TournamentUtil::getGameType(tournament.gameType)
                                            .value_or(std::string(MUI.TOURNAMMENT_LOBBY_GAME_TYPE_MYSTERY_CHESS)),
                                .at = {area.right() - inset, dateLine},
                                .font = smallFont,
                                .color = grey,
                                .anchor = anchor::CenterRight});
    // The text is anchored at its right end, so x() less the width is its left end, and the icon
    // is set against that.
    row.addImage(getImagePath(modeIcon(tournament, isFinished)), {rubySize, rubySize},
                 {mode.x() - mode.width() - rubySize / 2, dateLine});
    return ground;
}

}  // namespace views::tournament
