#pragma once

#include <string>
#include <string_view>

namespace drive {

class Driver;

/// Runs one line such as "tap 160 40", whose places count from the screen's top left. The answer's last line is "ok"
/// or "error: " and the reason.
[[nodiscard]] std::string runCommand(Driver& driver, std::string_view line);

/// A line for each command.
[[nodiscard]] std::string commandHelp();

}  // namespace drive
