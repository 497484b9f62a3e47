#pragma once

#include "views/widget/Lists.h"

namespace views::notification {

/// The notifications that the user was sent, newest first, each under its date, in the user's language. It shows
/// them as they are when it is made.
class NotificationView : public Group {
public:
    explicit NotificationView(std::function<void()> onClose);

private:
    struct Entry {
        std::string content;
        std::string createdDate;
    };

    void reloadData();
    void drawRow(const Row& row) const;

    std::vector<Entry> entries_;
};

}  // namespace views::notification
