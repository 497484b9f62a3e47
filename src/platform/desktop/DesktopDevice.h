#pragma once

#include "platform/Device.h"

namespace platform::desktop {

/// A computer that passes for a phone. It cannot vibrate, and leaves its screen saver to its owner.
class DesktopDevice : public Device {
public:
    /// Each profile is a device of its own, with a random id that is kept in its folder.
    DesktopDevice(const std::string& profileFolder, std::string appVersion);

    [[nodiscard]] const DeviceFacts& facts() const override { return facts_; }
    bool openUrl(std::string_view url) override;
    void vibrate() override {}
    void setKeepAwake(bool) override {}
    [[nodiscard]] std::uint64_t randomNumber() override;

private:
    DeviceFacts facts_;
};

}  // namespace platform::desktop
