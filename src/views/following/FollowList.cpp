/*
 * Shows the followed users as a scrolling list, with those who have a role moved to the front
 * once, at construction. Rows are drawn on demand from rows_ by index, and touches come back with
 * the same index, so the order of rows_ has to stay as it is while the list lives. A tap goes out
 * through chosen, and a swipe to the left slides a strip over the row.
 */
#include "views/following/FollowList.h"

#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/following/Rows.h"

#include <algorithm>

namespace views::following {
namespace {

constexpr auto stripTime = 300ms;
constexpr double pressedAlpha = 0.5;
constexpr Color stripColor = palette::panel.withAlpha(0.92);

std::vector<protocol::Follow> atTablesFirst(std::vector<protocol::Follow> follows)
{
    // Stable, so both groups keep their incoming order: roles none, set, none, set for A, B, C, D
    // give B, D, A, C.
    std::ranges::stable_partition(follows, [](const protocol::Follow& follow) { return follow.role.has_value(); });
    return follows;
}

}  // namespace

FollowList::FollowList(std::vector<protocol::Follow> follows, double top, double height)
    : rows_(atTablesFirst(std::move(follows)))
{
    list_ = &add<ListView>(
        {.at = {0, top + 2}, .size = {WIDTH, height - 2}, .onRowRender = [this](const Row& row) { drawRow(row); }});
    setRows(*list_, rows_.size(), {.height = rowHeight});
    list_->rowTouched.listen(lifetime(), [this](const RowTouch& touch) { touched(touch); });
}

void FollowList::resetData()
{
    if (list_->rowCount() == rows_.size())
        return;
    strip_.remove();
    setRows(*list_, rows_.size(), {.height = rowHeight});
}

void FollowList::drawRow(const Row& row) const
{
    const auto& follow = rows_.at(row.index);
    addPerson(row.group, follow.avatar.value_or(defaultAvatar), follow.username);
    addPresenceMark(row.group, {follow.isOnline, follow.lastUsedDevice, follow.lastLoginAt});
}

void FollowList::touched(const RowTouch& touch)
{
    // There may be no group for the index, hence the test. Any phase but Press brings back full
    // opacity, so a swipe leaves no dimmed row behind.
    if (auto* row = list_->rowGroup(touch.index))
        row->setAlpha(touch.phase == engine::RowPhase::Press ? pressedAlpha : 1);
    if (touch.phase == engine::RowPhase::Tap) {
        strip_.remove();
        if (const auto& follow = rows_.at(touch.index); !follow.username.empty())
            chosen.emit(follow);
    } else if (touch.phase == engine::RowPhase::SwipeLeft) {
        strip_.remove();
        showStrip(touch.index);
    }
}

void FollowList::showStrip(std::size_t index)
{
    auto* row = list_->rowGroup(index);
    if (!row)
        return;
    // Starts one full width to the right, so the tween to x = 0 slides it in.
    auto& strip = row->addGroup({WIDTH, 0});
    strip.addRect({WIDTH, rowHeight}, {}, stripColor, anchor::TopLeft);
    engine::tween(strip, {.time = stripTime, .x = 0});
    strip_ = strip;
}

}  // namespace views::following
