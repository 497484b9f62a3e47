/*
 * Fills one row of the side-bet list with a section's header or with a backer of a bet. Things are
 * placed by their distance from a side's edge, and fromEdge and alignmentOf mirror that for the
 * guest, so one set of insets serves both halves. Nothing is kept between calls; a bet with two
 * backers takes two calls of addBacker with opposite sides.
 */
#include "views/chinese_chess/side_bets/BetRows.h"

#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Controls.h"

namespace views::chess {
namespace {

using protocol::chess::ViewerBet;

constexpr double middle = betRowHeight / 2;
constexpr double margin = 10;
constexpr double actionInset = 55;

constexpr double titleSize = 14;
constexpr double figuresWidth = 70;
constexpr Size listIcon{16, 16};
constexpr Size rubyIcon{22, 22};
constexpr double rubyMargin = 5;  ///< Around the stone, within its picture.
constexpr double iconGap = 2;

// Where the name starts: past the margin and the avatar, with 7 between.
constexpr double detailsInset = margin + STANDARD_SIZE + 7;
constexpr double nameY = 14;
constexpr double nameSize = 11;
constexpr double amountY = 30;

double fromEdge(BetSide side, double inset)
{
    return side == BetSide::BET_FOR_HOST ? inset : WIDTH - inset;
}

Align alignmentOf(BetSide side)
{
    return side == BetSide::BET_FOR_HOST ? Align::Left : Align::Right;
}

/// A picture `inset` from the side's edge, and a text further in.
void addFigure(Group& row, BetSide side, Point inset, const char* icon, Size size, std::string text)
{
    // `inset.x` is the picture's outer edge, so its centre lies half a width further in. The 16
    // wide list icon at 10 is centred at 18, and its text starts at 10 + 16 + 2 = 28.
    row.addImage(getImagePath(icon), size, {fromEdge(side, inset.x + size.width / 2), inset.y});
    row.add<Label>({.text = std::move(text),
                    .at = {fromEdge(side, inset.x + size.width + iconGap), inset.y},
                    .textAlign = alignmentOf(side)});
}

// A bet adds its amount once, whether or not it has been taken; no bets give 0.
double calculateTotalBet(std::span<const ViewerBet> bets)
{
    double total = 0;
    for (const ViewerBet& bet : bets)
        total += static_cast<double>(bet.amount);
    return total;
}

}  // namespace

BetSide opposite(BetSide side)
{
    return side == BetSide::BET_FOR_HOST ? BetSide::BET_FOR_GUEST : BetSide::BET_FOR_HOST;
}

Point actionPlace(BetSide side)
{
    return {fromEdge(side, actionInset), middle};
}

void addBetHeader(Group& row, const std::string& title, std::span<const ViewerBet> bets)
{
    row.addRect({WIDTH, betRowHeight}, {}, palette::lacquer, anchor::TopLeft)
        .setGradient(palette::lacquerLight, palette::lacquer);
    // A long title shrinks to leave 80 free at both ends, where the count and the sum stand.
    row.add<Label>({.text = title,
                    .at = {WIDTH / 2, middle},
                    .textFontSize = titleSize,
                    .textColor = palette::ivory,
                    .bold = true,
                    .shrinkTo = WIDTH - 2 * (margin + figuresWidth)});
    addFigure(row, BetSide::BET_FOR_HOST, {margin, middle}, "icon_squarelist.png", listIcon,
              std::to_string(bets.size()));
    addFigure(row, BetSide::BET_FOR_GUEST, {margin, middle}, "icon_ruby.png", rubyIcon,
              Util::toNumberWithSymol(calculateTotalBet(bets)));
}

void addBacker(Group& row, BetSide side, const std::string& username, const std::optional<std::string>& avatar,
               protocol::Money amount)
{
    row.add<Avatar>({.id = avatar.value_or(defaultAvatar),
                     .at = {fromEdge(side, margin + STANDARD_SIZE / 2), middle},
                     .noTouch = true});
    // The name stops one margin short of the row's middle, so the names of two backers do not
    // meet.
    row.add<Label>({.text = username,
                    .at = {fromEdge(side, detailsInset), nameY},
                    .width = WIDTH / 2 - detailsInset - margin,
                    .textFontSize = nameSize,
                    .textColor = COLOR::ORANGE,
                    .textAlign = alignmentOf(side)});
    // Starts 5 nearer the edge than the name, so that the stone, and not the border of its
    // picture, lines up with it.
    addFigure(row, side, {detailsInset - rubyMargin, amountY}, "icon_ruby.png", rubyIcon,
              Util::toNumberWithSymol(amount));
}

}  // namespace views::chess
