#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

struct PushIds {
    std::string deviceId;
    std::optional<std::string> pushToken;  ///< Absent while the device cannot be reached.
};

/// The push-notification service.
class Push : public Service {
public:
    virtual void init(const std::string& appId, const std::string& senderNumber) = 0;

    /// May never answer.
    virtual void idsAvailable(base::Callback<const PushIds&> onIds) = 0;

    /// The service keeps them for this device; a tag replaces an earlier one of its name.
    virtual void sendTags(const std::map<std::string, std::string>& tags) = 0;
};

}  // namespace platform
