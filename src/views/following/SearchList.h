#pragma once

#include "protocol/Follows.h"
#include "views/widget/Lists.h"

namespace views::following {

/// The users that a search found.
class SearchList : public Group {
public:
    SearchList(std::vector<protocol::FoundUser> users, double top, double height);

    /// A row of a user with a name was tapped.
    Signal<protocol::FoundUser> onSelectSearchResult;

private:
    std::vector<protocol::FoundUser> users_;
};

}  // namespace views::following
