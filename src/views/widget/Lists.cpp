#include "views/widget/Lists.h"

namespace views {

void onRowTap(ListView& list, std::function<void(std::size_t)> action)
{
    list.rowTouched.listen(list.lifetime(), [action = std::move(action)](const RowTouch& touch) {
        if (touch.phase == RowPhase::Tap)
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
