/*
 * Keeps one changeable set of device facts behind read-only references, which loadDevice
 * refreshes.
 */
#include "core/constants/Device.h"

#include "core/constants/Load.h"
#include "core/util/Device.h"
#include "platform/Device.h"

namespace Constants {
namespace {

platform::DeviceFacts device;
bool isAndroid = false;
bool isHires = false;

}  // namespace

// The references are bound once to members of `device`, so loadDevice must assign into that object
// for readers to see new values.
const std::string& DEVICE = device.model;
const std::string& PLATFORM_NAME = device.platformName;
const std::string& PLATFORM_VERSION = device.platformVersion;
const std::string& ARCH = device.architecture;
const bool& IS_ANDROID = isAndroid;
const bool& IS_HIRES = isHires;

void loadDevice(const platform::DeviceFacts& facts)
{
    device = facts;
    isAndroid = facts.platformName == "Android";
    isHires = Util::isTablet(facts.model);
}

}  // namespace Constants
