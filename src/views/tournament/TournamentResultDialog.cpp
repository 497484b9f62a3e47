/*
 * Shows the standings as a list under a fixed header, with one field, the current page, deciding
 * which three figures the header names and the rows print. The constructor stores the standings,
 * inserts a row for each, then draws the header and the page marker. A sideways swipe goes through
 * turnTo, which changes the page and redraws all three parts together. Rank, avatar, name and
 * level are the same on both pages.
 */
#include "views/tournament/TournamentResultDialog.h"

#include "base/Pattern.h"
#include "core/TournamentUtil.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/Dialog.h"

namespace views::tournament {
namespace {

constexpr double veilOpacity = 0.995;
constexpr double bandHeight = 40;
constexpr double headerDrop = 10;
constexpr double listTop = 60;
constexpr double footHeight = 20;
constexpr double rowHeight = 40;
constexpr double closeSide = 30;
constexpr double closeInset = 5;
constexpr Size sliderSize{40, 9};
constexpr double avatarSide = 20;
constexpr double avatarLeft = 25;
// Works out at 25 + 20 + 4 = 49, just right of the avatar.
constexpr double nameLeft = avatarLeft + avatarSide + 4;
constexpr double starSide = 10;
// Shared by the header and the rows, so titles and figures stay lined up. The second centre serves
// the title alone, as names are set from nameLeft.
constexpr double columnCentres[]{15, 75, 145, 205, 262};

constexpr Color orange{255, 165, 0};
constexpr Color grey{141, 141, 141};
constexpr Color yellow{254, 203, 47};
constexpr Color evenStripe{27, 27, 27};
constexpr Color oddStripe{40, 40, 40};
constexpr Color pressed{11, 11, 11};

std::string figure(double value)
{
    return base::numberText(value);
}

}  // namespace

TournamentResultDialog::TournamentResultDialog(std::vector<protocol::Standing> rows, int round, int totalRound)
    : rows_(std::move(rows))
{
    addDim(*this, veilOpacity);
    add<Text>({.text = base::formatPattern(MUI.TOURNAMENT_RESULT_PANEL_HEADER, round, totalRound),
               .at = {WIDTH / 2, bandHeight / 2},
               .font = {.size = 18},
               .color = orange});
    add<Button>({.at = {WIDTH - closeInset - closeSide / 2, bandHeight / 2},
                 .size = {closeSide, closeSide},
                 .images = withHighlight("btn_close"),
                 .onRelease = [this] { closed.emit(); }});
    addRect({WIDTH, 1}, {0, bandHeight - 1}, grey, anchor::TopLeft).blockTouches();

    tableView_ = &add<ListView>({.at = {0, listTop},
                                 .size = {WIDTH, HEIGHT - listTop - footHeight},
                                 .onRowRender = [this](const Row& row) { drawRow(row); }});
    // Left and right name a fixed page rather than a step, so a second swipe the same way changes
    // nothing. Other touch phases are ignored.
    tableView_->rowTouched.listen(lifetime(), [this](const engine::RowTouch& touch) {
        if (touch.phase == RowPhase::SwipeLeft)
            turnTo(2);
        else if (touch.phase == RowPhase::SwipeRight)
            turnTo(1);
    });
    // One list row for each standing, in the same order; drawRow relies on this when it uses the
    // row's index to look up rows_. If rows_ changed in size later, the list would have to follow.
    for (std::size_t index = 0; index < rows_.size(); ++index)
        tableView_->insertRow({.height = rowHeight, .color = {COLOR::BLACK, pressed}, .lineColor = grey});
    // The group has to exist before renderHeader, which clears it and fills it again on each page
    // turn.
    header_ = &addGroup();
    renderHeader();
    renderSliderIcon();
}

// The page is set before the redraws because all of them read it. Returning early for the current
// page spares the list a needless reload.
void TournamentResultDialog::turnTo(int page)
{
    if (page == page_)
        return;
    page_ = page;
    renderHeader();
    renderSliderIcon();
    tableView_->reloadData();
}

void TournamentResultDialog::renderHeader()
{
    header_->clear();
    const std::string_view titles[2][5]{
        {MUI.TOURNAMENT_RESULT_PANEL_RANK, MUI.TOURNAMENT_RESULT_PANEL_USERNAME, MUI.TOURNAMENT_RESULT_PANEL_POINT,
         MUI.TOURNAMENT_RESULT_PANEL_BUCHHOLZ, MUI.TOURNAMENT_RESULT_PANEL_PROGRESSIVE_POINT},
        {MUI.TOURNAMENT_RESULT_PANEL_RANK, MUI.TOURNAMENT_RESULT_PANEL_USERNAME,
         MUI.TOURNAMENT_RESULT_PANEL_TOTAL_TURN_AFTER, MUI.TOURNAMENT_RESULT_PANEL_TOTAL_TURN_AFTER_WIN,
         MUI.TOURNAMENT_RESULT_PANEL_COLOR},
    };
    constexpr double widths[]{30, 90, 50, 50, 80};
    // The page counts from 1 and the table from 0, hence the subtraction; a page other than 1 or 2
    // would read outside the table. Long titles shrink to 2 less than their column's width, such
    // as 48 for a column of 50.
    for (std::size_t column = 0; column < 5; ++column)
        header_->add<Label>({.text = std::string(titles[page_ - 1][column]),
                             .at = {columnCentres[column], bandHeight + headerDrop},
                             .textFontSize = 10,
                             .textColor = grey,
                             .shrinkTo = widths[column] - 2});
}

void TournamentResultDialog::renderSliderIcon()
{
    // The old marker is taken off first, otherwise the two pictures would lie over each other
    // after a turn.
    slider_.remove();
    // The picture numbers run against the pages: page 1 uses 02 and page 2 uses 01.
    slider_ = addImage(getImagePath(page_ == 1 ? "slider_2_02.png" : "slider_2_01.png"), sliderSize,
                       {WIDTH / 2, HEIGHT - footHeight / 2});
}

void TournamentResultDialog::drawRow(const Row& row)
{
    const auto& standing = rows_[row.index];
    const double middle = rowHeight / 2;
    // Index 1 is the second row, so odd indexes get the stripe called even, counting rows from
    // one.
    row.group.addRect({WIDTH, rowHeight}, {0, 0}, row.index % 2 == 1 ? evenStripe : oddStripe, anchor::TopLeft);
    row.group.add<Avatar>({.id = standing.user.avatar,
                           .at = {avatarLeft + avatarSide / 2, middle},
                           .size = {avatarSide, avatarSide},
                           .noTouch = true});
    // The rank is the place in the list, not a value from the standing, so the rows must arrive
    // sorted, and players level on points still get different ranks.
    row.group.add<Label>({.text = std::to_string(row.index + 1),
                          .at = {columnCentres[0], middle},
                          .textFontSize = 11,
                          .textColor = grey});
    // The width is 145 - 25 - 49 = 71, which ends the name 25 before the centre of the first
    // figure column.
    row.group.add<Label>({.text = standing.username,
                          .at = {nameLeft, middle - 7},
                          .width = columnCentres[2] - 25 - nameLeft,
                          .textFontSize = 11,
                          .textAlign = Align::Left});
    row.group.addImage(getImagePath("icon_star_level.png"), {starSide, starSide},
                       {nameLeft + starSide / 2, middle + 8});
    // A player without a level keeps the star, with nothing beside it.
    row.group.add<Label>(
        {.text = standing.user.chineseChessLevel ? std::to_string(*standing.user.chineseChessLevel) : "",
         .at = {nameLeft + starSide + 3, middle + 8},
         .textFontSize = 11,
         .textColor = yellow,
         .textAlign = Align::Left});
    // The entries fill the last three columns, hence the column + 2 below, and must keep the order
    // of the titles in renderHeader for the same page.
    const std::string figures[3]{
        page_ == 1 ? figure(standing.score) : std::to_string(standing.totalWhiteColor),
        page_ == 1 ? figure(standing.buchholz) : std::to_string(standing.totalWhiteWin),
        page_ == 1 ? figure(standing.accummulatePoints) : TournamentUtil::parseRoundColors(standing.colors),
    };
    for (std::size_t column = 0; column < 3; ++column)
        row.group.add<Label>({.text = figures[column],
                              .at = {columnCentres[column + 2], middle},
                              .textFontSize = 13,
                              .textColor = yellow});
}

}  // namespace views::tournament
