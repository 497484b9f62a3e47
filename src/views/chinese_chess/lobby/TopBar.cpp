/*
 * Shows the create button and two tabs with counters, and reports touches through signals without
 * acting on them. A touched tab is lit only when `loadRankingListbar` is called with its filter.
 * Captions and counts are set apart from the layout, so a new language or a new count needs no
 * rebuilding.
 */
#include "views/chinese_chess/lobby/TopBar.h"

#include "views/Controls.h"

namespace views::chess {
namespace {

constexpr Size createButtonSize{100, 28};
constexpr double createButtonMargin = 2;
// Pushes the caption to the right, clear of the plus mark in the button's picture.
constexpr auto roomForPlusMark = "     ";

constexpr double tabGap = 2;
constexpr double tabTextShare = 0.62;  ///< Of the tab's width, since its picture has a mark at the left.
constexpr double labelY = 9;
constexpr double labelSize = 11;
constexpr double counterY = 22;
constexpr double counterSize = 10;

}  // namespace

TopBar::TopBar(int filter)
{
    addRect({WIDTH, ROW_HEIGHT}, {}, palette::panel, anchor::TopLeft).blockTouches();
    createButton_ = &add<Button>({.at = {createButtonMargin + createButtonSize.width / 2, ROW_HEIGHT / 2},
                                  .size = createButtonSize,
                                  .images = withHighlight("btn_newgame"),
                                  .textColor = darkLabel,
                                  .onRelease = [this] { createPressed.emit(); }});
    waiting_ = addTab(GAME_DATA.NEW_TABLES_ONLY, "btn_table_waiting", 1);
    playing_ = addTab(GAME_DATA.HOT_TABLE_ONLY, "btn_table_playing", 0);
    // Both tabs must exist by now, as their filters are compared and their pictures set. The
    // captions are still blank until `changeLanguage` fills them, and the counters until
    // `reloadText` does.
    loadRankingListbar(filter);
    changeLanguage();
}

TopBar::Tab TopBar::addTab(int filter, std::string picture, int placeFromRight)
{
    const Size size{(WIDTH - STANDARD_SIZE) / 3, ROW_HEIGHT};
    const double textX = tabTextShare * size.width;
    // Place 0 touches the right edge. With tabs 100 wide and a WIDTH of 360, place 0 starts at 260
    // and place 1 at 260 - 102 = 158.
    auto& tab = addGroup({WIDTH - size.width - placeFromRight * (size.width + tabGap), 0});
    tab.touch.listen(lifetime(), [this, filter](const Touch& step) {
        // One signal per touch: the later steps are answered with true as well, but emit nothing.
        if (step.began())
            tabTouched.emit(filter);
        return true;
    });
    auto& face = tab.addImage(withHighlight(picture).normal, size, {}, anchor::TopLeft);
    auto& label = tab.add<Label>({.at = {textX, labelY}, .textFontSize = labelSize, .bold = true});
    auto& counter = tab.add<Label>({.at = {textX, counterY}, .textFontSize = counterSize});
    return {filter, std::move(picture), &face, &label, &counter};
}

void TopBar::loadRankingListbar(int filter)
{
    // Stores the filter of a tab, not the argument, so `currentTab` can return only one of two
    // values once this has run.
    currentTab_ = filter == waiting_.filter ? waiting_.filter : playing_.filter;
    for (const Tab* tab : {&waiting_, &playing_}) {
        const bool isCurrent = tab->filter == currentTab_;
        const ButtonImages faces = withHighlight(tab->picture);
        tab->face->setPath(isCurrent ? faces.over : faces.normal);
        for (Label* text : {tab->label, tab->counter})
            text->setColor(isCurrent ? COLOR::ORANGE : COLOR::DARK_GRAY);
    }
}

void TopBar::reloadText(std::optional<int> newTables, std::optional<int> playingTables)
{
    // A count of 0 is present and is shown as 0; only an empty optional is skipped.
    if (newTables)
        waiting_.counter->setText(std::to_string(*newTables));
    if (playingTables)
        playing_.counter->setText(std::to_string(*playingTables));
}

void TopBar::changeLanguage()
{
    createButton_->setLabel(roomForPlusMark + MUI.CREATE_BUTTON_LABEL);
    waiting_.label->setText(MUI.TOTAL_NEW_TABLES_LABEL);
    playing_.label->setText(MUI.TOTAL_PLAYING_TABLES_LABEL);
}

}  // namespace views::chess
