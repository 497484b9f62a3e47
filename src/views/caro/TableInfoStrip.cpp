/*
 * Lays out the strip in one pass of the constructor, from the back to the front: the veil with the
 * rules picture, the strip, the number box, the row of terms and the pointer. Heights are measured
 * up from the top of the bottom bar, so the strip ends exactly where that bar begins. No pointer
 * to any part is kept, so other terms need a new strip.
 */
#include "views/caro/TableInfoStrip.h"

#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/InlineRow.h"
#include "views/TableTexts.h"

namespace views::caro {
namespace {

constexpr double stripHeight = 30;
constexpr double heavyVeil = 200.0 / 255;
constexpr Size rulesSize{280, 220};
constexpr Size numberBox{44, 22};
constexpr double numberLeft = 8;
// 8 + 44 + 10 = 62: the terms begin 10 to the right of the number box and follow it if its width
// changes.
constexpr double termsLeft = numberLeft + numberBox.width + 10;
constexpr double iconSide = 16;
constexpr double termGap = 12;
constexpr Size pointerSize{16, 8};

}  // namespace

TableInfoStrip::TableInfoStrip(const TableInfo& info, double bottomBarTop, double pointerX)
{
    const double stripTop = bottomBarTop - stripHeight;
    const double middle = stripTop + stripHeight / 2;
    auto& veil = addRect({WIDTH, stripTop}, {0, 0}, palette::black.withAlpha(heavyVeil), anchor::TopLeft);
    // Without this, a touch on the veil could reach the board that it covers.
    veil.blockTouches();
    addImage(getImagePath("rules.png"), rulesSize, {WIDTH / 2, stripTop / 2});

    auto& strip = addImage(getImagePath("bg_table_info.png"), {WIDTH, stripHeight}, {0, stripTop}, anchor::TopLeft);
    strip.blockTouches();
    addImage(getImagePath("bg_table_number.png"), numberBox, {numberLeft, middle}, anchor::CenterLeft);
    add<Label>({.text = tableNumberText(info.number),
                .at = {numberLeft + numberBox.width / 2, middle},
                .textColor = palette::lacquer,
                .bold = true});

    auto& terms = add<InlineRow>(Point{termsLeft, middle});
    // The lock and its gap belong to the password, so an open table's row begins directly with the
    // coin.
    if (info.password)
        terms.icon("lock.png", iconSide).text(" " + *info.password, palette::white).gap(termGap);
    terms.icon("icon_coin.png", iconSide)
        .text(" " + Util::format_num(info.bet), palette::white)
        .gap(termGap)
        .icon("icon_clock.png", iconSide)
        .text(" " + gameTimeText(info.time), palette::white);

    // Its bottom edge lies on the strip's bottom edge, so it covers the strip's last 8 units and
    // has to be added after the strip.
    addImage(getImagePath("bg_arrow.png"), pointerSize, {pointerX, bottomBarTop}, anchor::BottomCenter);
}

}  // namespace views::caro
