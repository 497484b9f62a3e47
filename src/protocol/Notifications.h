#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The data of a GET_NOTIFICATION answer is a list of these, newest first.
struct Notification {
    std::string en;
    std::string vi;
    std::string createdDate;
    std::optional<int> status;  ///< GAME_DATA.UNREAD until it is read.
    base::Json others;

    void fields(auto& field)
    {
        field("en", en);
        field("vi", vi);
        field("createdDate", createdDate);
        field("status", status);
        field.unknown(others);
    }
};

/// The data of GET_NOTIFICATION.
struct NotificationRequest {
    std::string username;
    int type = 0;  ///< GAME_DATA.NOTIFICATION_ALL or NOTIFICATION_UNREAD.

    void fields(auto& field)
    {
        field("username", username);
        field("type", type);
    }
};

/// Ruby that was added to someone's balance.
struct Credit {
    std::string username;
    std::optional<Money> adjustment;

    void fields(auto& field)
    {
        field("username", username);
        field("adjustment", adjustment);
    }
};

/// What a notification is about; USER and UPDATE_PROFILE stand for a credit.
struct NotificationAction {
    Group group{};
    Type type{};
    std::optional<Credit> profile;

    void fields(auto& field)
    {
        field("group", group);
        field("type", type);
        field("profile", profile);
    }
};

/// The data of a GET_NOTIFICATION push.
struct NotificationPush {
    std::optional<Notification> message;
    std::optional<NotificationAction> action;

    void fields(auto& field)
    {
        field("message", message);
        field("action", action);
    }
};

}  // namespace protocol
