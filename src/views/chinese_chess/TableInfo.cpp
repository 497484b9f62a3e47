/*
 * Draws the table's facts in a header and, below it, two blocks of captured pieces, the blue list
 * above the red. The orange and grey rules are added once to the panel itself, while all that
 * depends on data goes into `drawn_`. `update` can therefore clear that group and draw it afresh
 * without touching the rules.
 */
#include "views/chinese_chess/TableInfo.h"

#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/InlineRow.h"
#include "views/TableTexts.h"
#include "views/chinese_chess/Objects.h"
#include "views/chinese_chess/RoomLayout.h"

#include <algorithm>

namespace views::chess {
namespace {

using layout::panelMargin;

constexpr double numberSide = 28;
constexpr double factFontSize = 12;
constexpr double factIconSide = 20;
constexpr double factIconInset = 2;
constexpr double factGap = 4;
constexpr double factsLeft = panelMargin + numberSide + 3;
constexpr double upperLine = layout::barHeight / 2 - 7;
constexpr double lowerLine = layout::barHeight / 2 + 7;

constexpr double pieceSide = Constants::RowWidth;
constexpr double pieceStep = pieceSide + 1;
constexpr std::size_t piecesInRow = 4;
constexpr std::size_t pieceRows = 4;
constexpr double blockMargin = 10;
constexpr double blockHeight = pieceRows * pieceSide + blockMargin;
constexpr double blocksTop = layout::barHeight + 2;

}  // namespace

TableInfo::TableInfo() : drawn_(addGroup())
{
    const auto addRule = [this](double y, Color color) {
        addRect({layout::panelContentWidth(), 1}, {panelMargin, y}, color, anchor::TopLeft);
    };
    addRule(blocksTop, layout::orange);
    addRule(blocksTop + blockHeight, COLOR::DARK_GRAY);
    addRule(bottom(), layout::orange);
    // Until the first `update` the header shows table number 0, no minutes and a default bet.
    drawHeader(tableNumberText(0), "0'", {});
}

double TableInfo::bottom()
{
    return blocksTop + 2 * blockHeight;
}

void TableInfo::update(const rules::chess::CapturedLists& eatingLists, const TableFacts& info)
{
    drawn_.clear();
    drawHeader(tableNumberText(info.number), minutesText(info.time), info);
    drawDeadChessList(eatingLists.blueList, blocksTop);
    drawDeadChessList(eatingLists.redList, blocksTop + blockHeight);
}

void TableInfo::drawHeader(const std::string& number, const std::string& minutes, const TableFacts& info)
{
    const Point center{panelMargin + numberSide / 2, layout::barHeight / 2};
    drawn_.addRect({numberSide, numberSide}, center, palette::ruby).setCornerRadius(3);
    drawn_.add<Label>({.text = number, .at = center, .bold = true, .shrinkTo = numberSide - 2});

    const auto addFact = [this](Point at, std::string_view icon, const std::string& text) {
        auto& row = drawn_.add<InlineRow>(at).icon(icon, factIconSide, factIconInset);
        // The text may use what is left of the panel after the icon, less a gap. The returned end
        // lets another fact follow on the same line.
        return row.text(text, layout::grey, factFontSize, layout::panelWidth() - row.right() - factGap).right();
    };

    // Drawn first because the password, if there is one, starts where the minutes end. An empty
    // password counts as none.
    const double minutesEnd = addFact({factsLeft, upperLine}, "icon_grey_clock.png", minutes);
    addFact({factsLeft, lowerLine}, "icon_grey_ruby.png", Util::toNumberWithSymol(info.bet));
    if (info.password && !info.password->empty())
        addFact({minutesEnd + factGap, upperLine}, "icon_grey_lock.png", *info.password);
}

void TableInfo::drawDeadChessList(const std::vector<rules::chess::Captured>& list, double top)
{
    // Centre of the first piece: four columns span three steps, which are centred in the panel,
    // and half of the block's margin lies above the top row.
    const Point first{(layout::panelWidth() - (piecesInRow - 1) * pieceStep) / 2, top + (blockMargin + pieceSide) / 2};
    for (std::size_t index = 0; index < list.size(); ++index) {
        // Index 6 lands in row 1, column 2. From index 16 on the row stays at 3 and the column
        // runs past the fourth place, so extra pieces lengthen the last row instead of entering
        // the next block.
        const std::size_t row = std::min(index / piecesInRow, pieceRows - 1);
        const auto column = static_cast<double>(index - row * piecesInRow);
        const Point at = first + Point{column * pieceStep, static_cast<double>(row) * pieceSide};
        // Each piece goes behind all that is drawn so far, so it cannot cover the mark of an
        // earlier one. Its own mark is added afterwards, in front and towards the lower right.
        drawn_.addImage(picturePath(list[index]), {pieceSide, pieceSide}, at).toBack();
        if (list[index].indicator) {
            drawn_.addImage(getImagePath("icon_mode_mysterious.png"), {STANDARD_SIZE, STANDARD_SIZE},
                            at + Point{pieceSide / 4, pieceSide / 4});
        }
    }
}

}  // namespace views::chess
