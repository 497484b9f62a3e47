#pragma once

#include <string>

/// The device that the app runs on. Set when a run starts.
namespace Constants {

extern const std::string& DEVICE;  ///< The model.
extern const std::string& PLATFORM_NAME;
extern const std::string& PLATFORM_VERSION;
extern const std::string& ARCH;  ///< The processor; on iOS, the hardware's model code.
extern const bool& IS_ANDROID;
extern const bool& IS_HIRES;  ///< A tablet of nine inches or more.

}  // namespace Constants
