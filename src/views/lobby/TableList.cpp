#include "views/lobby/TableList.h"

#include "views/Controls.h"

#include <unordered_set>

namespace views {
namespace {

constexpr Color lighterRow = Color::hex(0xF1ECE3);
constexpr Color darkerRow = Color::hex(0xE2DBCF);
constexpr Color pressedRow = Color::hex(0xFFC266);

}  // namespace

TableList::TableList(const Options& options)
    : options_(options), list_(add<ListView>({.at = options.area.corner(),
                                              .size = options.area.size(),
                                              .bottomPadding = options.endRoom,
                                              .dragSlop = options.dragSlop,
                                              .dragsAtAnySlant = options.dragsAtAnySlant,
                                              .onRowRender = [this](const Row& row) { drawRow(row); }}))
{
    list_.touched.listen(lifetime(), [this](const Touch& step) { isScrolling_ = !step.finished(); });
    onRowTap(list_, [this](std::size_t index) {
        if (index < slots_.size() && slots_[index])
            std::function(slots_[index]->onTap)();  // A copy, since the call may clear the list.
    });
    if (options.pressedOverlay.alpha > 0)
        list_.rowTouched.listen(lifetime(), [this](const engine::RowTouch& touch) { showPressed(touch); });
    engine::runtime().enterFrame.listen(lifetime(), [this] { processTableList(); });
}

void TableList::showPressed(const engine::RowTouch& touch)
{
    if (pressed_)
        pressed_->removeSelf();
    if (touch.phase != engine::RowPhase::Press)
        return;
    if (Group* row = list_.rowGroup(touch.index); row && touch.index < slots_.size())
        pressed_ = row->addRect({options_.area.size().width, options_.rowHeight}, {}, options_.pressedOverlay,
                                anchor::TopLeft);
}

void TableList::show(std::vector<Item> items, std::optional<Footer> footer)
{
    if (pass_)
        return;
    std::unordered_set<std::string> staying;
    for (const Item& item : items)
        staying.insert(item.id.text());
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (auto& slot = slots_[index]; slot && !staying.contains(slot->id.text())) {
            slot.reset();
            list_.reloadRow(index);
        }
    }
    pass_ = Pass{std::move(items), std::move(footer)};
}

void TableList::cleanLobby()
{
    stopDrawing();
    list_.deleteAllRows();
    slots_.clear();
    footer_.reset();
}

void TableList::removeFooter()
{
    if (std::exchange(footer_, {}))
        list_.truncate(slots_.size());
}

void TableList::processTableList()
{
    if (!pass_ || isScrolling_)
        return;
    while (pass_->next < pass_->items.size()) {
        const std::size_t index = pass_->next++;
        insertOrUpdateTable(index, std::move(pass_->items[index]));
        if (list_.rowGroup(index))
            return;
    }
    if (!std::exchange(pass_->isClosed, true))
        return closeList(pass_->items.size(), std::move(pass_->footer));
    stopDrawing();
    drawn.emit();
}

void TableList::insertOrUpdateTable(std::size_t index, Item item)
{
    if (index < slots_.size()) {
        slots_[index] = std::move(item);
        list_.reloadRow(index);
    } else {
        removeFooter();
        slots_.emplace_back(std::move(item));
        list_.insertRow({.height = options_.rowHeight + options_.gap,
                         .color = {index % 2 == 0 ? lighterRow : darkerRow,
                                   options_.pressedOverlay.alpha > 0 ? palette::clear : pressedRow}});
    }
}

/// A footer that can stay does, so that a user who is at the end of the list is not moved.
void TableList::closeList(std::size_t length, std::optional<Footer> footer)
{
    if (length < slots_.size() || !footer) {
        footer_.reset();
        list_.truncate(length);
        slots_.resize(length);
    }
    if (std::exchange(footer_, std::move(footer)))
        list_.reloadRow(length);
    else if (footer_)
        list_.insertRow({.height = ROW_HEIGHT});
}

void TableList::drawRow(const Row& row)
{
    if (row.index < slots_.size()) {
        row.group.addRect({row.size.width, options_.gap}, {0, options_.rowHeight}, COLOR::BLACK, anchor::TopLeft);
        if (const auto& slot = slots_[row.index])
            slot->draw(row.group);
    } else if (footer_) {
        row.group.add<Button>({.at = Rect{{}, row.size}.center(),
                               .size = row.size,
                               .images = withHighlight("btn_light_grey"),
                               .text = footer_->text,
                               .textColor = darkLabel,
                               .onRelease = footer_->onRelease});
    }
}

}  // namespace views
