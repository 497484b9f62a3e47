#pragma once

#include "engine/ListView.h"
#include "views/Kit.h"

namespace views {

// The engine's lists need no wrapping. Both are clear unless given a background, and rows count from 0.
using engine::ListView;
using engine::Row;
using engine::RowOptions;
using engine::RowPhase;
using engine::RowTouch;
using engine::ScrollEnd;
using engine::ScrollView;

/// Calls `action` with the index of each row that the user chooses, for as long as the list lives.
void onRowTap(ListView& list, std::function<void(std::size_t index)> action);

/// Likewise, but a touch that moved a little on its way and ends on the row chooses it too. A tap chooses it once.
void onRowRelease(ListView& list, std::function<void(std::size_t index)> action);

/// Replaces all rows by `count` alike, and returns to the top.
void setRows(ListView& list, std::size_t count, const RowOptions& options = {});

}  // namespace views
