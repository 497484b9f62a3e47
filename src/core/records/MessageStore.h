#pragma once

#include "core/TimeStamp.h"
#include "protocol/Notifications.h"

namespace core {

struct MessageStore {
    std::vector<protocol::Notification> notification;  ///< Newest first.
    TimeStamp dateSeenNotification;                    ///< Util::dateToSecond of the newest one seen; 1970 for none.
    base::Json announcement = base::Json::object();    ///< Its "latestAt" is sent at sign-in.
    bool isViewed = true;
    base::Json others;

    void fields(auto& field)
    {
        field("notification", notification);
        field("dateSeenNotification", dateSeenNotification);
        field("announcement", announcement);
        field("isViewed", isViewed);
        field.unknown(others);
    }
};

}  // namespace core
