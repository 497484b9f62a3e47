#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <string>

namespace platform {

enum class VideoEvent { FailedToStart, Started, Available, Watched, Ended };

/// The interstitial network and the rewarded-video network.
class Ads : public Service {
public:
    virtual void initInterstitials(const std::string& appId) = 0;
    virtual void showInterstitial(const std::string& adUnitId) = 0;

    virtual void initVideos(const std::string& appId, base::Callback<VideoEvent> onEvent) = 0;
    [[nodiscard]] virtual bool isVideoAvailable() const = 0;

    /// The network tells the game server that `userId` has watched. False when there is no video to show.
    virtual bool showVideo(const std::string& userId) = 0;
};

}  // namespace platform
