#pragma once

#include "platform/Push.h"
#include "platform/sandbox/Sheets.h"

namespace platform::sandbox {

/// Asks once a run, with "Allow" and "Deny", whether the device gets a push token.
class SandboxPush : public Push {
public:
    SandboxPush(ShowSheet show, Post post);

    void init(const std::string&, const std::string&) override {}
    void idsAvailable(base::Callback<const PushIds&> onIds) override;
    void sendTags(const std::map<std::string, std::string>& tags) override;

    [[nodiscard]] const std::map<std::string, std::string>& tags() const { return tags_; }

private:
    void settle(std::optional<std::string> pushToken);

    Sheets sheets_;
    bool asked_ = false;
    std::optional<PushIds> ids_;
    base::Callback<const PushIds&> onIds_;
    std::map<std::string, std::string> tags_;
};

}  // namespace platform::sandbox
