#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::desktop {

/// Where the build puts the resources, found from the running program's place.
[[nodiscard]] std::string resourceFolder();

[[nodiscard]] std::optional<std::string> readFile(const std::string& path);

/// Replaces the file whole or not at all. Only its owner can read it, from its first byte on.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform::desktop
