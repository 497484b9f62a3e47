/*
 * Shows the moves of a replay in a band and in a scrolling list, and the captured pieces in a pane
 * of their own. Step 1 is the start and moves begin at step 2, so row r holds steps 2r and 2r + 1,
 * and `highlights_[i]` belongs to step i + 2. Taps only emit signals; the band, the marks and the
 * scroll position change when the owner calls `show` or `setOpen`. `addItem` draws a move for both
 * the band and the list. The game is held by reference and must outlive the `MoveList`.
 */
#include "views/chinese_chess/replay/MoveList.h"

#include "base/Utf8.h"
#include "core/util/Dates.h"
#include "core/util/GameRules.h"
#include "engine/ScrollView.h"
#include "views/Controls.h"
#include "views/chinese_chess/Objects.h"

#include <cmath>

namespace views::chess {

using namespace rules::chess;
using Constants::BOARD_IMG_HEIGHT, Constants::RowWidth;

namespace {

constexpr double iconSide = 22;
constexpr double itemSpacing = iconSide + 10;
constexpr double rowPitch = 2 * itemSpacing;
constexpr double numberWidth = 28;
constexpr double sideMargin = 6;
constexpr double listButtonSide = 42;
constexpr double headerHeight = 28;
constexpr double borderWidth = 2;
constexpr double mysteryMarkSide = 16;
constexpr double notationWidth = 58;
constexpr double resultGap = 30;
constexpr double resultSpacer = 20;
constexpr double capturedPitch = 35;
constexpr int capturedPerLine = 4;
constexpr double mysteryMark = 30;
constexpr double mysteryShift = 10;
constexpr Color grey{128, 128, 128};
constexpr Color listShade = palette::black.withAlpha(0.84);
constexpr Color highlightColour{242, 158, 0};
constexpr Color paneColour{18, 16, 17};
constexpr Color dividerColour{90, 90, 90};

double itemWidth()
{
    // The same width in both places: the list is WIDTH - 54 wide and gives 28 of that to the
    // numbers, which leaves WIDTH - 82, as in the band.
    return WIDTH - 2 * sideMargin - numberWidth - listButtonSide;
}

/// The list's pieces are always of the plain set, whatever the board's.
std::string iconOf(Artwork artwork, std::optional<Kind> kind)
{
    return getImagePath("chinese_chess/003/" + pictureName(artwork, kind));
}

std::string elapsed(const std::string& startAt, const std::optional<std::string>& createdAt)
{
    // The fixed text covers a step without a time as well as a game without a start.
    return createdAt && !startAt.empty() ? Util::calculateTimeCreateChess(startAt, *createdAt) : "05:00";
}

/// The row that holds a step's move, from 1; 0 for the start.
int rowOf(int step)
{
    // Steps 2 and 3 are in row 1, steps 4 and 5 in row 2. Step 1 gives 0 by integer division.
    return step / 2;
}

}  // namespace

MoveList::MoveList(const ReplayGame& game, double top, double boardTop) : game_(game)
{
    // Set before the header is built, since its parts and later `show` are placed by it.
    headerMiddle_ = (top + boardTop) / 2;
    header_ = &addGroup();
    header_->addRect({numberWidth, headerHeight}, {sideMargin + numberWidth / 2, headerMiddle_}, grey);
    headerNumber_ = &header_->add<Text>(
        Text::Options{.text = "1", .at = {sideMargin + numberWidth / 2, headerMiddle_}, .font = {12}});
    auto& box = header_->addRect({itemWidth(), headerHeight}, {sideMargin + numberWidth, headerMiddle_}, palette::clear,
                                 anchor::CenterLeft);
    box.setStroke(grey, borderWidth);
    header_->add<Button>({.at = {WIDTH - sideMargin - listButtonSide / 2, headerMiddle_},
                          .size = {listButtonSide, listButtonSide},
                          .images = withoutHighlight("icon_replaymoves"),
                          .onRelease = [this] { toggled.emit(); }});

    // An even count gives one row more than the moves fill: 6 steps make 3 rows, yet steps 2 to 5
    // need two. `addRow` leaves the third one blank, and the result follows below it.
    const int moveRows = game.count() / 2;
    list_ = &add<engine::ScrollView>(
        engine::ScrollView::Options{.at = {sideMargin, boardTop},
                                    .size = {WIDTH - 2 * sideMargin - listButtonSide, BOARD_IMG_HEIGHT},
                                    .background = listShade});
    list_->blockTouches();
    for (int row = 1; row <= moveRows; ++row)
        addRow(row, list_->content());
    addResult(list_->content(), moveRows * rowPitch);
    // Matches `isOpen_`, which starts as false.
    list_->setVisible(false);
    // With 2 steps or fewer there is no move to list. `setOpen` checks this visibility, so the
    // list of such a game cannot be opened.
    setVisible(game.count() > 2);
}

Group& MoveList::addItem(Group& parent, const ReplayStep& step, Point at) const
{
    auto& item = parent.addGroup(at);
    // A step without a move still gets its time.
    if (const auto& move = step.move) {
        const auto artwork = artworkOf(*rules::seatOfNumber(move->player), game_.myPlayer);
        // A move made by a hidden piece is drawn without a kind, even if the step reveals it; the
        // revealed kind follows after the notation.
        item.addImage(iconOf(artwork, move->hidden ? std::nullopt : kindOfCode(move->code)), {iconSide, iconSide},
                      {iconSide / 2 + 4, 0});
        item.add<Label>({.text = notationOf(*move, game_.myPlayer),
                         .at = {iconSide + 8, 0},
                         .width = notationWidth,
                         .textFontSize = 15,
                         .textAlign = Align::Left});
        if (move->hidden && step.revealed) {
            // The notation ends at 22 + 8 + 58 = 88. The mystery mark takes 88 to 104, and the
            // revealed piece 106 to 128.
            const double x = iconSide + 8 + notationWidth;
            item.addImage(getImagePath("icon_grey_mystery1.png"), {mysteryMarkSide, mysteryMarkSide},
                          {x + mysteryMarkSide / 2, 0});
            item.addImage(iconOf(artwork, step.revealed), {iconSide, iconSide},
                          {x + mysteryMarkSide + 2 + iconSide / 2, 0});
        }
    }
    item.add<Label>({.text = elapsed(game_.startAt, step.createdAt),
                     .at = {itemWidth() - 6, 0},
                     .textFontSize = 15,
                     .textAlign = Align::Right});
    return item;
}

void MoveList::addRow(int row, Group& content)
{
    const double top = (row - 1) * rowPitch;
    const double width = list_->size().width;
    if (row % 2 == 0)
        content.addRect({width, rowPitch}, {0, top}, palette::black, anchor::TopLeft);
    const int lastMove = game_.count() - 1;
    const int first = 2 * row;
    // The number is that of the row's first move: row 1 shows 1, row 2 shows 3.
    if (first > lastMove)
        return;
    content.add<Text>(
        Text::Options{.text = std::to_string(first - 1), .at = {numberWidth / 2, top + itemSpacing / 2}, .font = {12}});
    for (const int step : {first, first + 1}) {
        if (step > lastMove)
            break;
        // Row 2 starts at 64, so its two moves are centred at 80 and 112.
        const double middle = top + itemSpacing / 2 + (step - first) * itemSpacing;
        auto& mark = content.addRect({width - numberWidth, iconSide + 6}, {numberWidth, middle}, highlightColour,
                                     anchor::CenterLeft);
        mark.setVisible(false);
        // Must happen in step order, one entry per move, or `highlight` would mark the wrong line.
        highlights_.push_back(&mark);
        addItem(content, game_.step(step), {numberWidth, middle});
        // Added last so that it lies over the number, the mark and the item, and a tap anywhere on
        // the line chooses the step.
        auto& area = content.addRect({width, itemSpacing}, {0, middle}, palette::clear, anchor::CenterLeft);
        area.onTap([this, step] { chosen.emit(step); });
    }
}

void MoveList::addResult(Group& content, double top) const
{
    const auto& [username, reason] = game_.loser;
    content.add<Text>(Text::Options{.text = base::utf8::isolated(username) + " " + Util::getReasonForHistory(reason),
                                    .at = {list_->size().width / 2, top + itemSpacing / 2},
                                    .font = {13}});
    // An unseen rectangle that ends 50 below `top`, which extends the content past the result's
    // text.
    content.addRect({1, resultSpacer}, {0, top + resultGap}, palette::clear, anchor::TopLeft);
}

void MoveList::show(int step)
{
    current_ = step;
    // Step 1 has no move to draw, so the band keeps what it showed before.
    if (step > 1) {
        headerItem_.remove();
        headerItem_ = addItem(*header_, game_.step(step), {sideMargin + numberWidth, headerMiddle_});
        // Numbered like the rows of the list: steps 4 and 5 both show 3.
        headerNumber_->setText(std::to_string(2 * rowOf(step) - 1));
    }
    keepInView(step);
    highlight();
}

void MoveList::setOpen(bool open)
{
    isOpen_ = open && isVisible();
    list_->setVisible(isOpen_);
    highlight();
}

void MoveList::scrollToTop()
{
    list_->scrollToStart();
}

void MoveList::highlight()
{
    const int last = game_.count() - 1;
    // Keeps the mark on a real move: step 1 marks the first one, and a step past the end marks the
    // last.
    const int marked = current_ >= game_.count() ? last : std::max(current_, 2);
    for (std::size_t move = 0; move < highlights_.size(); ++move)
        highlights_[move]->setVisible(static_cast<int>(move) + 2 == marked);
}

/// Keeps the row of the step near the middle of a list that is longer than what shows.
void MoveList::keepInView(int step)
{
    const int rows = game_.count() / 2;
    const int visibleRows = static_cast<int>(std::floor(BOARD_IMG_HEIGHT / rowPitch));
    // A list at most one row longer than the view is left alone.
    if (rows <= visibleRows + 1)
        return;
    // Say 6 rows show out of 20. Step 20 is in row 10, so t is 10 - 3 = 7 and the content moves up
    // by 7 * 64 - 32 = 416. The middle of row 10, at 608, then shows at 192, half of the six rows'
    // 384. From t = 16 on, the list goes to its end instead; at 0 or below it is not moved.
    const double t = rowOf(step) - visibleRows / 2.0;
    if (t > 0 && t < rows - 4)
        list_->scrollTo(-(t * rowPitch - rowPitch / 2));
    else if (t >= rows - visibleRows)
        list_->scrollToEnd();
}

CapturedPane::CapturedPane()
{
    addRect({WIDTH, HEIGHT}, screenCenter(), paneColour);
    addRect({WIDTH, borderWidth}, screenCenter(), dividerColour);
}

void CapturedPane::show(const std::vector<Captured>& captured, rules::Seat myPlayer)
{
    pieces_.remove();
    auto& pieces = addGroup();
    pieces_ = pieces;
    // Each side counts its own pieces, so the order within a side is kept however the two are
    // mixed.
    int mine = 0;
    int theirs = 0;
    for (const auto& piece : captured) {
        const bool isMine = piece.owner == myPlayer;
        const int place = isMine ? mine++ : theirs++;
        const double top = isMine ? HEIGHT / 2 + borderWidth : 0;
        const Point at{RowWidth / 2 + 4 + (place % capturedPerLine) * capturedPitch,
                       top + RowWidth / 2 + 4 + (place / capturedPerLine) * RowWidth};
        pieces.addImage(Util::getChineseChessPath() + pictureName(artworkOf(piece.owner, myPlayer), piece.kind),
                        {RowWidth, RowWidth}, at);
        if (piece.indicator)
            pieces.addImage(getImagePath("icon_mode_mysterious.png"), {mysteryMark, mysteryMark},
                            {at.x + mysteryShift, at.y + mysteryShift});
    }
}

}  // namespace views::chess
