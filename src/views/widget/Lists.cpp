/*
 * Turns the phases of row touches into one call with the chosen index, and rebuilds lists row by
 * row.
 */
#include "views/widget/Lists.h"

#include <utility>

namespace views {

void onRowTap(ListView& list, std::function<void(std::size_t)> action)
{
    list.rowTouched.listen(list.lifetime(), [action = std::move(action)](const RowTouch& touch) {
        if (touch.phase == RowPhase::Tap)
            action(touch.index);
    });
}

void onRowRelease(ListView& list, std::function<void(std::size_t)> action)
{
    // The release of a tap comes just before the tap.
    list.rowTouched.listen(list.lifetime(),
                           [action = std::move(action), released = false](const RowTouch& touch) mutable {
                               // `exchange` stores whether this touch is a release and gives back
                               // whether the one before was. So Release then Tap acts once, on the
                               // Release, while a Tap with no Release just before it still acts.
                               const bool tapReleased = std::exchange(released, touch.phase == RowPhase::Release);
                               if (released || (touch.phase == RowPhase::Tap && !tapReleased))
                                   action(touch.index);
                           });
}

void setRows(ListView& list, std::size_t count, const RowOptions& options)
{
    list.deleteAllRows();
    while (list.rowCount() < count)
        list.insertRow(options);
}

}  // namespace views
