/*
 * Draws a box with a text and an arrow, and unfolds the list of values beneath it. Taps on box or
 * arrow go to `toggleList` and a released row goes to `choose`; both make their change first and
 * then call `report`, so the event carries the new state. `choose` changes the index but not the
 * text in the box, which is set through `setValueCombobox`.
 */
#include "views/Combobox.h"

#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "views/Button.h"
#include "views/Label.h"
#include "views/widget/Lists.h"

#include <algorithm>
#include <cmath>

namespace views {
namespace {

constexpr double defaultArrowShare = 0.3;
constexpr double listGap = 1;
constexpr double leftRowIndent = 80;
constexpr double iconInset = 15;
constexpr double iconToText = 12;
constexpr double screenMargin = 4;

/// How far a list that starts at `top`, in stage coordinates, may reach down the screen.
double roomBelow(double top)
{
    // On a screen that ends at 480, a list from 300 may be 480 - 4 - 300 = 176 long.
    return engine::runtime().stage().screen().bottom() - screenMargin - top;
}

}  // namespace

// The initialisers build on each other, so `options_`, `currentIndex_` and `previousIndex_` have
// to be declared in this order.
Combobox::Combobox(Options options)
    : Group(options.at), options_(std::move(options)), currentIndex_(options_.currentIndex),
      previousIndex_(currentIndex_)
{
    drawBox();
}

void Combobox::onChangeValue(std::function<void(std::size_t)> action)
{
    comBoBoxEvent.listen(lifetime(), [action = std::move(action)](const ComboboxEvent& event) {
        if (event.type == ComboboxEvent::Type::ChangeValue)
            action(event.currentIndex);
    });
}

void Combobox::setDefaultValueIndex(std::size_t index)
{
    // No event is emitted and `previousIndex_` stays, so listeners hear only of rows the user has
    // chosen.
    currentIndex_ = index;
    setValueCombobox(getCurrentValue());
}

void Combobox::setValueCombobox(std::string text)
{
    text_->setText(std::move(text));
}

void Combobox::setDefaultValue(std::string text)
{
    // The index is left alone, so the box may show a text that is not the value at
    // `currentIndex_`. The flag holds until `choose` clears it.
    isDefaultValue_ = true;
    setValueCombobox(std::move(text));
}

std::string Combobox::getValue(std::size_t index) const
{
    return index < options_.values.size() ? options_.values[index] : "";
}

void Combobox::setVisibleArrow(bool visible)
{
    arrow_->setVisible(visible);
}

void Combobox::setIconAndTextAlignLeft(std::string path, double side)
{
    // Removing the former icon first lets a second call replace it. The icon is placed 15 units
    // from the box's left edge and the text 12 further, at 27.
    icon_.remove();
    icon_ = addImage(std::move(path), {side, side}, {box().x + iconInset, box().center().y});
    text_->setAlign(Align::Left);
    text_->setX(icon_->x() + iconToText);
}

void Combobox::addMoreValueForCombobox(std::string text, Color color)
{
    moreText_.remove();
    // The place is taken from the main text as it is now, so set that text before calling this.
    moreText_ = add<Label>(
        {.text = std::move(text), .at = {text_->right(), text_->y()}, .textColor = color, .textAlign = Align::Left});
}

Rect Combobox::box() const
{
    // The box lies at the top of its area. With rows of 40 and an area of 60 it reaches from -30
    // to 10; without an area height it is centred, from -20 to 20.
    return {{-options_.width / 2, -options_.areaHeight.value_or(options_.rowHeight) / 2},
            {options_.width, options_.rowHeight}};
}

Color Combobox::textColor() const
{
    return options_.backgroundColor ? COLOR::WHITE : COLOR::BLACK;
}

bool Combobox::takesTaps() const
{
    // Hiding the arrow thus also stops the box from opening and closing by taps and rows from
    // being chosen.
    return !isLocked_ && arrow_->isVisible();
}

void Combobox::drawBox()
{
    const Rect area = box();
    const double arrowWidth = options_.arrowWidth.value_or(defaultArrowShare * area.width);
    // The arrow is square and no taller than the box. In a box of 200 by 40 its share is 60 and
    // its side 40, while the text's centre still moves left by half the share, 30.
    const double arrowSide = std::min(arrowWidth, area.height);

    auto& face = addGroup();
    face.addRect(area.size(), area.center(), options_.backgroundColor.value_or(COLOR::WHITE));
    text_ = &face.add<Label>({.text = options_.currentValue.value_or(getCurrentValue()),
                              .at = area.center() - Point{arrowWidth / 2, 0},
                              .textFontSize = options_.fontSize,
                              .textColor = textColor()});
    face.onTap([this] { toggleList(); });
    face.blockTouches();

    arrow_ = &add<Button>({.at = {area.right() - arrowSide / 2, area.center().y},
                           .size = {arrowSide, arrowSide},
                           .images = withHighlight("btn_drop_down")});
    arrow_->onTap([this] { toggleList(); });
}

void Combobox::toggleList()
{
    if (!takesTaps())
        return;
    if (isShowingCombobox())
        closeCombobox();
    else
        openList();
    report(ComboboxEvent::Type::TapOnComBoBox);
}

void Combobox::openList()
{
    const auto drawRow = [this](const Row& row) {
        const bool centered = options_.rowAlign == Align::Center;
        row.group.add<Label>({.text = getValue(row.index),
                              .at = {centered ? row.size.width / 2 : leftRowIndent, row.size.height / 2},
                              .textFontSize = options_.fontSize,
                              .textColor = textColor(),
                              .textAlign = options_.rowAlign});
    };
    const std::size_t rowCount = options_.values.size();
    // Extra width is added on the left, so the right edges of list and box stay in line.
    const Point at{box().x - extraListWidth_, box().bottom() + listGap};
    // Every row shows, unless the list would run off the screen: then it scrolls, and ends in the middle of a row
    // so that the half row tells there is more below.
    const double rowHeight = options_.rowHeight;
    const double length = rowHeight * static_cast<double>(rowCount);
    const double below = roomBelow(toStage(at).y);
    const bool scrolls = length > below;
    // With rows of 40 and 176 below, 4.4 rows would fit; less a half and rounded down that is 3,
    // so the list is 3.5 rows or 140 long. The lower limit keeps one and a half rows even where
    // there is less room.
    const double room = (std::max(std::floor(below / rowHeight - 0.5), 1.0) + 0.5) * rowHeight;
    auto& list = add<ListView>({.at = at,
                                .size = {options_.width + extraListWidth_, scrolls ? room : length},
                                .hideScrollBar = !scrolls,
                                .isLocked = !scrolls,
                                .onRowRender = drawRow});
    const Color accent = options_.backgroundColor.value_or(COLOR::ORANGE);
    setRows(list, rowCount,
            {.height = options_.rowHeight,
             .color = {options_.backgroundColor.value_or(COLOR::WHITE), accent},
             .lineColor = accent});
    onRowRelease(list, [this](std::size_t index) { choose(index); });
    list_ = list;
}

void Combobox::choose(std::size_t index)
{
    // Asked again here, since the box may have been locked while its list was open.
    if (!takesTaps())
        return;
    closeCombobox();
    // Choosing row 2 after row 0 leaves 0 as the previous index and 2 as the current one. Choosing
    // the same row again makes them equal and is still reported as a change.
    previousIndex_ = std::exchange(currentIndex_, index);
    isDefaultValue_ = false;
    report(ComboboxEvent::Type::ChangeValue);
}

void Combobox::report(ComboboxEvent::Type type)
{
    comBoBoxEvent.emit({type, isShowingCombobox(), previousIndex_, currentIndex_, getCurrentValue()});
}

}  // namespace views
