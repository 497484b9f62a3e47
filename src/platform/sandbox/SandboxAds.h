#pragma once

#include "platform/Ads.h"
#include "platform/sandbox/Sheets.h"

namespace platform {
class Http;
}

namespace platform::sandbox {

/// An interstitial's sheet offers "Close"; a video's "Watch", "Skip" and "Fail". Like a real network it tells the
/// service of a watched video behind the app's back: it posts the user's id to "/sandbox/videos" on the web host.
class SandboxAds : public Ads {
public:
    SandboxAds(ShowSheet show, Post post, Http& http);

    void initInterstitials(const std::string&) override {}
    void showInterstitial(const std::string& adUnitId) override;

    void initVideos(const std::string& appId, base::Callback<VideoEvent> onEvent) override;
    [[nodiscard]] bool isVideoAvailable() const override { return true; }
    bool showVideo(const std::string& userId) override;

private:
    void watch(const std::string& userId);
    void report(std::initializer_list<VideoEvent> events);

    Sheets sheets_;
    Http& http_;
    base::Callback<VideoEvent> onEvent_;
};

}  // namespace platform::sandbox
