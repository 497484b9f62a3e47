/*
 * Asks for permission on a sheet the first time ids are wanted and keeps the answer for later
 * calls.
 */
#include "platform/sandbox/SandboxPush.h"

namespace platform::sandbox {

SandboxPush::SandboxPush(ShowSheet show, Post post) : sheets_("push", std::move(show), std::move(post)) {}

void SandboxPush::idsAvailable(base::Callback<const PushIds&> onIds)
{
    // Replaces the earlier callback: if the sheet is still open, only the latest caller hears the
    // answer.
    onIds_ = std::move(onIds);
    if (ids_) {
        sheets_.later([this] { onIds_(*ids_); });
    } else if (!std::exchange(asked_, true)) {
        sheets_.ask("Register this device for notifications? None will arrive.",
                    {{"Allow", [this] { settle("sandbox-push-token"); }}, {"Deny", [this] { settle({}); }}});
    }
}

// Merges: a known name gets the new value, and tags not mentioned stay.
void SandboxPush::sendTags(const std::map<std::string, std::string>& tags)
{
    for (const auto& [name, value] : tags)
        tags_[name] = value;
}

void SandboxPush::settle(std::optional<std::string> pushToken)
{
    // Denying still gives a device id, only without a token.
    ids_ = PushIds{"sandbox-device", std::move(pushToken)};
    onIds_(*ids_);
}

}  // namespace platform::sandbox
