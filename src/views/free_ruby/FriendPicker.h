#pragma once

#include "protocol/Facebook.h"
#include "views/Kit.h"

namespace engine {
class ListView;
struct Row;
}  // namespace engine

namespace views {

class Label;
class TextField;

/// A grid of the user's Facebook friends, four a row, to choose whom to invite. The friends belong to the owner,
/// which tells the picker when it has changed them.
class FriendPicker : public Group {
public:
    enum class Event { Exit, Invite };

    explicit FriendPicker(std::vector<protocol::FacebookFriend>& friends);

    Signal<Event> dialogEvent;

    /// Shows the friends whose names hold `text`, regardless of the case of A to Z; all of them without a text.
    void filter(const std::string& text = {});

    /// After the owner has dropped friends: the rows and the count follow, under the same search.
    void refilter();

private:
    void addHeader();
    void addFooter();
    void drawRow(const engine::Row& row);
    void refresh();
    void switchSelectAll();

    std::vector<protocol::FacebookFriend>& friends_;
    std::vector<std::size_t> shown_;  ///< Places in `friends_`.
    bool isAllSelected_ = false;
    engine::ListView* grid_ = nullptr;
    TextField* search_ = nullptr;
    Label* count_ = nullptr;
    Image* boxOff_ = nullptr;
    Image* boxOn_ = nullptr;
};

}  // namespace views
