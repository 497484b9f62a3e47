#pragma once

#include <string>
#include <vector>

namespace gallery {

/// A line for each readable text that overflows its box or the screen, runs into another, holds an unfilled marker or
/// is cut short though its line has room for it whole, and for each list whose end lies out of sight: past the screen,
/// a clip, or something drawn across it in front.
[[nodiscard]] std::vector<std::string> findFlaws();

}  // namespace gallery
