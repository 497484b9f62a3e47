/*
 * Lays rows end to end in the content of a scroll view, and keeps display groups only for those in
 * view and the heading above them. rows_ holds the options and top of each row in order, which the
 * binary search in rowAt relies on; drawn_ holds the indices last wanted on screen.
 * viewportChanged compares the two, removes and draws groups, then pins the headings. Followed
 * touches become presses and their endings, while taps arrive through a separate listener, and
 * both are reported by rowTouched.
 */
#include "engine/ListView.h"

#include "engine/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double lineWidth = 0.5;
constexpr double swipeLength = 25;

}  // namespace

ListView::ListView(Options options)
    : ScrollView({.at = options.at,
                  .size = options.size,
                  .background = options.background,
                  .contentLength = 0,
                  .startPadding = options.topPadding,
                  .endPadding = options.bottomPadding,
                  .hideScrollBar = options.hideScrollBar,
                  .isLocked = options.isLocked,
                  .dragSlop = options.dragSlop,
                  .dragsAtAnySlant = options.dragsAtAnySlant}),
      onRowRender_(std::move(options.onRowRender)), topPadding_(options.topPadding)
{
    // The tap counts as taken even where no row can be touched, so it goes no further than the
    // list.
    tap.listen(lifetime(), [this](const Tap& event) {
        if (const auto index = touchableRowAt(event.position))
            report(RowPhase::Tap, *index, event.position);
        return true;
    });
}

void ListView::insertRow(const RowOptions& options)
{
    // The length is read before the row is added, so it is the new row's top: after two rows of 40
    // the third starts at 80.
    rows_.push_back({options, length()});
    setContentLength(length());
    viewportChanged();
}

void ListView::deleteRow(std::size_t index)
{
    if (index >= rows_.size())
        return;
    const double height = rows_[index].options.height;
    rows_[index].group.remove();
    const auto next = rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    // The rows below close the gap: with three rows of 40, deleting the second moves the third
    // from 80 to 40. Their indices change too, so all rows in view are drawn again.
    std::for_each(next, rows_.end(), [height](Entry& row) { row.top -= height; });
    pressed_.reset();
    reloadData();
    setContentLength(length());
}

void ListView::truncate(std::size_t count)
{
    for (; rows_.size() > count; rows_.pop_back())
        rows_.back().group.remove();
    // viewportChanged looks up the indices in drawn_ without a check, so those past the new end
    // must go before it can run again.
    std::erase_if(drawn_, [count](std::size_t index) { return index >= count; });
    // An empty pressed_ compares less than any count and is left alone.
    if (pressed_ >= count)
        pressed_.reset();
    setContentLength(length());
}

void ListView::deleteAllRows()
{
    rows_.clear();
    pressed_.reset();
    reloadData();
    setContentLength(0);
    scrollToStart();
}

void ListView::reloadData()
{
    // Clearing the content empties the group handles of the rows, which is what makes
    // viewportChanged draw them anew.
    content().clear();
    drawn_.clear();
    viewportChanged();
}

void ListView::setRowColor(std::size_t index, StateColors color)
{
    if (index < rows_.size())
        rows_[index].options.color = color;
}

void ListView::reloadRow(std::size_t index)
{
    if (!rowGroup(index))
        return;
    rows_[index].group.remove();
    viewportChanged();
}

void ListView::scrollToIndex(std::size_t index, Duration time)
{
    if (index < rows_.size())
        scrollTo(-rows_[index].top, time);
}

Group* ListView::rowGroup(std::size_t index) const
{
    return index < rows_.size() ? rows_[index].group.get() : nullptr;
}

double ListView::length() const
{
    return rows_.empty() ? 0 : rows_.back().top + rows_.back().options.height;
}

/// The row that holds `y`, or the nearest one. There must be rows.
std::size_t ListView::rowAt(double y) const
{
    // Finds the first row that starts below y and steps back one. With tops at 0, 40 and 80, a y
    // of 40 gives row 1, a y of -5 row 0 and a y of 500 row 2.
    const auto next = std::ranges::upper_bound(rows_, y, {}, &Entry::top);
    return next == rows_.begin() ? 0 : static_cast<std::size_t>(next - rows_.begin()) - 1;
}

void ListView::viewportChanged()
{
    if (rows_.empty())
        return;
    // The content moves up as the list scrolls: at position -100 with a top padding of 20, the
    // view begins at 80 among the rows.
    const double viewTop = -contentPosition() - topPadding_;
    const std::size_t first = rowAt(viewTop);
    const std::size_t last = rowAt(viewTop + size().height);

    std::vector<std::size_t> wanted;
    for (std::size_t index = first; index <= last; ++index)
        wanted.push_back(index);
    // Looks upwards for the heading that the first visible row belongs to, since it must stay on
    // screen after its own place has scrolled away. The search may stop at row 0 without finding
    // one, hence the second test below.
    std::size_t category = first;
    while (category > 0 && !rows_[category].options.isCategory)
        --category;
    if (category != first && rows_[category].options.isCategory)
        wanted.push_back(category);

    for (const std::size_t index : std::exchange(drawn_, wanted)) {
        if (std::ranges::find(wanted, index) == wanted.end())
            rows_[index].group.remove();
    }
    // Drawing calls onRowRender, which may change the list, so this loop and the next check each
    // index against the rows there are now.
    for (const std::size_t index : wanted) {
        if (index < rows_.size() && !rows_[index].group)
            draw(index);
    }
    for (const std::size_t index : wanted) {
        if (rowGroup(index) && rows_[index].options.isCategory)
            pinCategory(index, viewTop);
    }
}

void ListView::draw(std::size_t index)
{
    Entry& row = rows_[index];
    const RowOptions options = row.options;
    const Size rowSize{size().width, options.height};
    Group& group = content().addGroup({0, row.top});
    // The handles are stored before onRowRender runs: a nested viewportChanged then finds the row
    // drawn, and the reference to the entry is not used after the callback.
    row.group = group;
    row.background = group.addRect(rowSize, {}, options.color.normal, anchor::TopLeft);
    if (options.lineColor.alpha > 0)
        group.addRect({rowSize.width, lineWidth}, {0, rowSize.height}, options.lineColor, anchor::BottomLeft);
    if (onRowRender_)
        onRowRender_({group, index, rowSize, options.isCategory});
}

/// Keeps a heading at the top of the view until the next one pushes it out.
void ListView::pinCategory(std::size_t index, double viewTop)
{
    const Entry& heading = rows_[index];
    const auto next = std::find_if(rows_.begin() + static_cast<std::ptrdiff_t>(index) + 1, rows_.end(),
                                   [](const Entry& row) { return row.options.isCategory; });
    // With a heading of 30 at 0 and the next at 200, the lowest place is 170. A view top of 100
    // puts the heading at 100, but one of 190 leaves it at 170, with 20 points pushed out.
    const double lowest = (next == rows_.end() ? length() : next->top) - heading.options.height;
    heading.group->setY(std::max(heading.top, std::min(viewTop, lowest)));
    heading.group->toFront();
}

std::optional<std::size_t> ListView::touchableRowAt(Point onStage) const
{
    const double y = content().toLocal(onStage).y;
    const auto coversIt = [&](std::size_t index) {
        const Entry& row = rows_[index];
        return row.options.isCategory && row.group && y >= row.group->y() && y < row.group->y() + row.options.height;
    };
    // A pinned heading is tested where its group stands, not at its row's top, so that it shields
    // the row it covers. The range check is needed because rowAt would give the nearest row for a
    // touch outside the list.
    if (y < 0 || y >= length() || std::ranges::any_of(drawn_, coversIt))
        return std::nullopt;
    return rowAt(y);
}

void ListView::touchFollowed(const Touch& step)
{
    // The order of the tests decides the ending: scrolling wins over a swipe, and a swipe over a
    // release. A travel of -25 ends the press at once as SwipeLeft, and later steps find nothing
    // pressed.
    const double sideways = step.travel().x;
    if (step.began())
        press(step);
    else if (isDragging() || step.phase == TouchPhase::Cancelled)
        endPress(RowPhase::Cancel, step);
    else if (std::abs(sideways) >= swipeLength)
        endPress(sideways < 0 ? RowPhase::SwipeLeft : RowPhase::SwipeRight, step);
    else if (step.ended())
        endPress(RowPhase::Release, step);
}

void ListView::press(const Touch& began)
{
    pressed_ = isDragging() ? std::nullopt : touchableRowAt(began.position);
    if (!pressed_)
        return;
    if (const Entry& row = rows_[*pressed_]; row.background && row.options.color.over.alpha > 0)
        row.background->setFill(row.options.color.over);
    report(RowPhase::Press, *pressed_, began.position);
}

void ListView::endPress(RowPhase phase, const Touch& step)
{
    // Cleared before anything is reported, so that a press has a single ending.
    const auto index = std::exchange(pressed_, {});
    if (!index)
        return;
    if (const Entry& row = rows_[*index]; row.background)
        row.background->setFill(row.options.color.normal);
    report(phase, *index, step.position);
}

void ListView::report(RowPhase phase, std::size_t index, Point onStage)
{
    rowTouched.emit({phase, index, content().toLocal(onStage) - Point{0, rows_[index].top}});
}

}  // namespace engine
