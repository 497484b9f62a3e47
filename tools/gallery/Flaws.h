#pragma once

#include <string>
#include <vector>

namespace gallery {

/// A line for each readable text that overflows its box or the screen, runs into another, or holds an unfilled marker.
[[nodiscard]] std::vector<std::string> findFlaws();

}  // namespace gallery
