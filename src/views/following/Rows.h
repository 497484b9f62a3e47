#pragma once

#include "views/Kit.h"

// What the rows of the follow, conversation and search lists have in common.
namespace views::following {

inline constexpr double rowHeight = 40;

/// Where a row's picture stands, and the size it has.
inline constexpr Point pictureAt{25, rowHeight / 2};
inline constexpr Size pictureSize{30, 30};

/// What is known of whether a user is signed in.
struct Presence {
    bool isOnline = false;
    std::optional<int> lastUsedDevice;  ///< 0 a desktop, anything else a phone.
    std::optional<std::string> lastLoginAt;
};

/// Adds the name of a user or a channel to a row, beside its picture.
void addName(Group& row, const std::string& name);

/// Adds a user's picture and name to a row.
void addPerson(Group& row, const std::string& avatar, const std::string& username);

/// Adds, at the row's right end, the device of a user who is online, or how long ago they signed in; nothing when
/// that is not known.
void addPresenceMark(Group& row, const Presence& presence);

}  // namespace views::following
