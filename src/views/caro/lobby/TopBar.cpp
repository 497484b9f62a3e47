/*
 * Lays two buttons and a count on a strip as wide as the screen. A button's release is passed on
 * as a signal, so the bar decides nothing about leaving or filtering. The count's label is the one
 * part that changes later.
 */
#include "views/caro/lobby/TopBar.h"

#include "views/Controls.h"

namespace views::caro {
namespace {

constexpr Color strip = palette::lacquer;
constexpr Size buttonSize{30, 30};
constexpr double countInset = 40;
constexpr double countRoom = 200;
constexpr double countSize = 13;

}  // namespace

TopBar::TopBar()
{
    addRect({WIDTH, height}, {WIDTH / 2, height / 2}, strip);
    add<Button>({.at = {buttonSize.width / 2, height / 2},
                 .size = buttonSize,
                 .images = withHighlight("btn_left_arrow"),
                 .onRelease = [this] { backPressed.emit(); }});
    add<Button>({.at = {WIDTH - buttonSize.width / 2, height / 2},
                 .size = buttonSize,
                 .images = withHighlight("btn_change"),
                 .onRelease = [this] { filterPressed.emit(); }});
    // The right end of the text stays 40 from the edge, 10 clear of the filter button, and a
    // longer number grows to the left.
    count_ = &add<Label>({.at = {WIDTH - countInset, height / 2},
                          .width = countRoom,
                          .textFontSize = countSize,
                          .textAlign = Align::Right});
    // Gives the label a text before the first count arrives; it needs count_ to be set already.
    updateTotalAmountText(0);
}

void TopBar::updateTotalAmountText(std::size_t tables)
{
    count_->setText(MUI.TOTAL_TABLES_LABEL + std::to_string(tables) + MUI.TOTAL_TABLES_LABEL_TAIL);
}

}  // namespace views::caro
