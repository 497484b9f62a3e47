/*
 * Fills a page with one row for each of the user's game items, showing the game's name on the left
 * and its level on the right. Only the number of items is read here; names and levels are looked
 * up by position.
 */
#include "views/dialogs/ExperienceDialog.h"

#include "core/Global.h"
#include "core/util/Account.h"
#include "views/Controls.h"
#include "views/dialogs/Page.h"

namespace views {
namespace {

constexpr double rowInset = 5;
constexpr Color separatorColor{0.8, 0.8, 0.8};

/// `position` counts from 1.
void addGame(Group& page, int position, const Rect& row)
{
    page.add<Label>({.text = Util::getExperienceGameCategory(position),
                     .at = {row.x, row.center().y},
                     .textColor = COLOR::DARK_GRAY,
                     .textAlign = Align::Left});
    page.add<Label>({.text = MUI.LEVEL_LABEL + std::to_string(Util::getExperienceGameLevel(position)),
                     .at = {row.right(), row.center().y},
                     .textColor = COLOR::DARK_GRAY,
                     .textAlign = Align::Right});
    // Anchored at its bottom left, the line lies inside the row and the next row starts right
    // below it.
    page.addRect({row.width, 1}, {row.x, row.bottom()}, separatorColor, anchor::BottomLeft);
}

}  // namespace

ExperienceDialog::ExperienceDialog()
{
    const double width = WIDTH * 3 / 4;
    const Point ruleStart{(WIDTH - width) / 2, firstRuleY};
    addPage(*this, [this] { dialogEvent.emit(); });
    addSectionTitle(*this, MUI.EXPERIENCE_TITLE, ruleStart, width);

    Rect row{ruleStart + Point{rowInset, rowInset}, {width - 2 * rowInset, ROW_HEIGHT}};
    // Positions run from 1 up to and including the count, as the lookups expect. With no items
    // only the title appears.
    for (int position = 1; position <= std::ssize(global().cookies.gameItems); ++position) {
        addGame(*this, position, row);
        row.y = row.bottom();
    }
}

}  // namespace views
