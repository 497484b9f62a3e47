#pragma once

#include "protocol/Follows.h"
#include "views/widget/Lists.h"

namespace views::following {

/// The users whom the user follows, those at a table first, each with their presence.
class FollowList : public Group {
public:
    FollowList(std::vector<protocol::Follow> follows, double top, double height);

    /// A row of a user with a name was tapped.
    Signal<protocol::Follow> chosen;

    [[nodiscard]] const std::vector<protocol::Follow>& rows() const { return rows_; }

    /// Draws the rows anew when their number no longer matches the follows.
    void resetData();

private:
    void drawRow(const Row& row) const;
    void touched(const RowTouch& touch);
    void showStrip(std::size_t index);

    std::vector<protocol::Follow> rows_;
    ListView* list_ = nullptr;
    Handle<Group> strip_;  ///< Slid over a row by a swipe to the left. It has no action yet.
};

}  // namespace views::following
