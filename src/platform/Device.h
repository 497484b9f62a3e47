#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string platformName;  ///< "Android" on Android.
    std::string platformVersion;
    std::string architecture;  ///< On iOS the hardware model code.
    std::string densityClass;  ///< On Android "ldpi" to "xxhdpi", else empty.
    double widthInInches = 0;
    double heightInInches = 0;
    std::string deviceId;
    std::string appVersion;     ///< Of the installed package.
    std::string platformBuild;  ///< Of the toolkit that runs the app.
    bool isSimulator = false;
};

class Device : public Service {
public:
    [[nodiscard]] virtual const DeviceFacts& facts() const = 0;

    /// Opens a web page, a store page or a mail draft outside the app. False when nothing can open it.
    virtual bool openUrl(std::string_view url) = 0;

    virtual void vibrate() = 0;
    virtual void setKeepAwake(bool awake) = 0;

    /// From the system's secure source.
    [[nodiscard]] virtual std::uint64_t randomNumber() = 0;
};

}  // namespace platform
