/*
 * Replaces advertisements with sheets whose buttons choose the outcome. Video outcomes become
 * events for the callback given to initVideos(), which must therefore come before showVideo().
 */
#include "platform/sandbox/SandboxAds.h"

#include "platform/Http.h"

namespace platform::sandbox {
namespace {

using enum VideoEvent;

// Reaches the local server because a development run sends all plain HTTP there.
constexpr auto watchedVideosUrl = "http://web.velmarind.example/sandbox/videos";

}  // namespace

SandboxAds::SandboxAds(ShowSheet show, Post post, Http& http)
    : sheets_("advertising", std::move(show), std::move(post)), http_(http)
{
}

void SandboxAds::showInterstitial(const std::string&)
{
    sheets_.ask("A full-screen advertisement would show here.", {{"Close"}});
}

void SandboxAds::initVideos(const std::string&, base::Callback<VideoEvent> onEvent)
{
    onEvent_ = std::move(onEvent);
    // A video is on offer from the start, so this is announced once for each initVideos().
    report({Available});
}

bool SandboxAds::showVideo(const std::string& userId)
{
    const auto skip = [this] { report({Started, Ended}); };
    const auto fail = [this] { report({FailedToStart}); };
    sheets_.ask("A rewarded video would play here.",
                {{"Watch", [this, userId] { watch(userId); }}, {"Skip", skip}, {"Fail", fail}});
    // True means only that the sheet was asked for; what became of the video comes as events.
    return true;
}

void SandboxAds::watch(const std::string& userId)
{
    // The request goes out before the events are queued, and its response is ignored.
    http_.request({.method = "POST", .url = watchedVideosUrl, .body = userId}, {});
    report({Started, Watched, Ended});
}

void SandboxAds::report(std::initializer_list<VideoEvent> events)
{
    // Each event is a task of its own that holds a copy, as the list ends with this call.
    for (const VideoEvent event : events)
        sheets_.later([this, event] { onEvent_(event); });
}

}  // namespace platform::sandbox
