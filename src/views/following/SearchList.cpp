/*
 * Lists the users found by a search over a ground that keeps touches from what lies under it. The
 * users are held in users_ because rows are drawn later, by index, and a tap looks up the same
 * index before it is reported through onSelectSearchResult.
 */
#include "views/following/SearchList.h"

#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/following/Rows.h"

namespace views::following {
namespace {

constexpr Color groundColor = palette::lacquerLight;
constexpr Color lineColor = palette::black.withAlpha(0.1);

}  // namespace

SearchList::SearchList(std::vector<protocol::FoundUser> users, double top, double height) : users_(std::move(users))
{
    addRect({WIDTH, height}, {0, top}, groundColor, anchor::TopLeft).blockTouches();
    auto& list = add<ListView>({.at = {0, top + 2}, .size = {WIDTH, height - 2}, .onRowRender = [this](const Row& row) {
                                    const auto& user = users_.at(row.index);
                                    addPerson(row.group, user.avatar.value_or(defaultAvatar), user.username);
                                }});
    setRows(list, users_.size(), {.height = rowHeight, .lineColor = lineColor});
    onRowTap(list, [this](std::size_t index) {
        // A row without a name is still drawn, but tapping it reports nothing.
        if (const auto& user = users_.at(index); !user.username.empty())
            onSelectSearchResult.emit(user);
    });
}

}  // namespace views::following
