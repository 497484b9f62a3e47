/*
 * Describes a push registration and an error report as plain structs. Each fields() pairs a member
 * with its name in the JSON, so one list serves any visitor passed in, and a member left out of
 * that list is never visited.
 */
#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The data of UPDATE_NOTIFICATION_DEVICE and, without the edition, of OFF_NOTIFICATION_DEVICE.
struct PushDevice {
    std::string deviceId;  ///< The push service's identifier for this device.
    // Optional, so that unset stays distinct from false.
    std::optional<bool> isVelmarind;

    void fields(auto& field)
    {
        field("deviceId", deviceId);
        field("isVelmarind", isVelmarind);
    }
};

/// The data of SEND_FEEDBACK_EMAIL.
struct ErrorReport {
    std::string browserInfo;
    std::string browserPlatform;
    std::string content;
    std::optional<std::string> from;
    // The screen size is held in numbers, while deviceWidth and deviceHeight below are texts; 0 is
    // what remains when nothing sets it.
    int screenHeight = 0;
    int screenWidth = 0;
    std::string subject;
    std::optional<std::string> username;
    std::string osVersion;
    std::string appVersion;
    std::string deviceWidth;
    std::string deviceHeight;
    std::string device;
    std::string platformBuild;

    void fields(auto& field)
    {
        field("browserInfo", browserInfo);
        field("browserPlatform", browserPlatform);
        field("content", content);
        field("from", from);
        field("screenHeight", screenHeight);
        field("screenWidth", screenWidth);
        field("subject", subject);
        field("username", username);
        field("osVersion", osVersion);
        field("appVersion", appVersion);
        field("deviceWidth", deviceWidth);
        field("deviceHeight", deviceHeight);
        field("device", device);
        field("platformBuild", platformBuild);
    }
};

}  // namespace protocol
