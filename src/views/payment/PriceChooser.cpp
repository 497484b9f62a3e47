/*
 * Draws a price box with a Ruby box beneath it, and on demand a list over them from which another
 * price is taken. show() copies the chosen entry into the labels; a release or tap on a row stores
 * its index, calls show() again and closes the list. The owner reads the result from chosen() and
 * can follow listShown and rowTouched to move aside what the list would cover.
 */
#include "views/payment/PriceChooser.h"

#include "engine/ListView.h"
#include "views/Controls.h"
#include "views/payment/PageInks.h"

namespace views {
namespace {

using namespace page_ink;

constexpr double margin = 20;
constexpr double boxHeight = 36;
constexpr double boxGap = 10;
constexpr double boxRadius = 4;
constexpr double iconSide = 22;
constexpr double rowHeight = 34;
constexpr std::size_t rowsInView = 5;
constexpr double pad = 10;
constexpr Color rowColor = Color::hex(0xFBF7EF);
constexpr Color pressedRow = Color::hex(0xF5DFA8);
constexpr Color hairline = Color::hex(0xE0D6C6);

double boxWidth()
{
    return WIDTH - 2 * margin;
}

Label& addText(Group& parent, std::string text, Point at, Align align, Color color = ink, double width = 0)
{
    return parent.add<Label>(
        {.text = std::move(text), .at = at, .width = width, .textColor = color, .textAlign = align});
}

void addBox(Group& parent, double top)
{
    parent.addRect({boxWidth(), boxHeight}, {margin, top}, palette::white, anchor::TopLeft).setCornerRadius(boxRadius);
}

}  // namespace

PriceChooser::PriceChooser(double top, std::vector<PriceChoice> choices) : choices_(std::move(choices)), top_(top)
{
    const double middle = top + boxHeight / 2;
    addBox(*this, top);
    addText(*this, MUI.MONEY_LABEL, {margin + pad, middle}, Align::Left, muted);
    price_ = &addText(*this, "", {WIDTH - margin - iconSide - pad, middle}, Align::Right);
    addImage(getImagePath("btn_drop_down.png"), {STANDARD_SIZE, STANDARD_SIZE},
             {WIDTH - margin - STANDARD_SIZE / 2, middle});
    // The clear rectangle spans the whole box, so a release on the label, the price or the arrow
    // opens the list.
    auto& opener = addRect({boxWidth(), boxHeight}, {margin, top}, palette::clear, anchor::TopLeft);
    opener.onRelease([this] { openList(); });

    const double rubyTop = top + boxHeight + boxGap;
    // With top at 96 the Ruby box starts at 96 + 36 + 10 = 142 and its middle is 160, which puts
    // the label at 152 and the points at 168.
    const double rubyMiddle = rubyTop + boxHeight / 2;
    addBox(*this, rubyTop);
    addText(*this, MUI.VALUE_RUBY_LABEL, {margin + pad, rubyMiddle - 8}, Align::Left, muted);
    points_ = &addText(*this, "", {margin + pad, rubyMiddle + 8}, Align::Left, muted);
    ruby_ = &addText(*this, "", {WIDTH - margin - pad, rubyMiddle}, Align::Right);
    show();
}

void PriceChooser::show()
{
    // With no choices the labels stay blank and chosen() stays 0, so an owner must check its own
    // list before using the index.
    if (choices_.empty())
        return;
    const auto& choice = choices_[chosen_];
    price_->setText(choice.boxPrice);
    // The text is set before the stone is placed, since the stone's position is read from the
    // label's left edge.
    ruby_->setText(choice.boxRuby);
    points_->setText(MUI.CARD_POINTS_LABEL + " " + std::to_string(choice.points));
    // The stone stands just before the amount, however long it is.
    if (auto* stone = stone_.get())
        stone->removeSelf();
    stone_ = addImage(getImagePath("icon_ruby.png"), {iconSide, iconSide},
                      {ruby_->left() - iconSide / 2, top_ + boxHeight + boxGap + boxHeight / 2});
}

void PriceChooser::openList()
{
    // One list at a time. closeList() does not reset list_, so reopening relies on the handle
    // reading empty once the group is removed.
    if (list_ || choices_.empty())
        return;
    auto& list = addGroup();
    list_ = list;
    const double listTop = top_ + boxHeight;
    // Catches releases outside the rows and closes the list with the choice unchanged. It starts
    // below ROW_HEIGHT, leaving the top bar uncovered.
    list.addRect({WIDTH, HEIGHT - ROW_HEIGHT}, {0, ROW_HEIGHT}, palette::clear, anchor::TopLeft).onRelease([this] {
        closeList();
    });

    // The height fits the rows up to five: three choices give 3 * 34 = 102, eight give 5 * 34 =
    // 170 and the rest must be scrolled to.
    auto& rows = list.add<engine::ListView>(
        {.at = {margin, listTop},
         .size = {boxWidth(), rowHeight * static_cast<double>(std::min(rowsInView, choices_.size()))},
         .background = rowColor,
         .hideScrollBar = true,
         .onRowRender = [this](const engine::Row& row) {
             const auto& choice = choices_[row.index];
             const double middle = row.size.height / 2;
             addText(row.group, choice.rowPrice, {pad, middle}, Align::Left);
             auto& ruby = addText(row.group, choice.rowRuby, {row.size.width - pad, middle}, Align::Right);
             row.group.addImage(getImagePath("icon_ruby.png"), {iconSide, iconSide},
                                {ruby.left() - iconSide / 2, middle});
         }});
    // One row for each choice in the same order, which lets row.index and touch.index address
    // choices_ directly.
    for (std::size_t index = 0; index < choices_.size(); ++index)
        rows.insertRow({.height = rowHeight, .color = {rowColor, pressedRow}, .lineColor = hairline});
    rows.rowTouched.listen(rows.lifetime(), [this](const engine::RowTouch& touch) {
        rowTouched.emit();
        // Other phases choose nothing and leave the list open.
        if (touch.phase != engine::RowPhase::Release && touch.phase != engine::RowPhase::Tap)
            return;
        chosen_ = touch.index;
        show();
        closeList();
    });
    listShown.emit(true);
}

void PriceChooser::closeList()
{
    if (auto* list = list_.get())
        list->removeSelf();
    listShown.emit(false);
}

}  // namespace views
