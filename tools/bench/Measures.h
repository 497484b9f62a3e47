#pragma once

#include <string>
#include <vector>

/// The measures. Each needs a process of its own, in which there is no toolkit yet.
namespace bench {

struct Figure {
    double value = 0;
    std::string detail;  ///< What the value was worked out from.
};

/// Limits the frame measures to the named motions of their tour (`lobby`, `caro`, `screens`...); none, all of them.
void chooseMotions(std::vector<std::string> names);

[[nodiscard]] Figure startRatio();
[[nodiscard]] Figure memoryRatio();
[[nodiscard]] Figure frameP99Share();
[[nodiscard]] Figure frameWorstShare();
[[nodiscard]] Figure idlePaints();
[[nodiscard]] Figure idleCpuShare();
[[nodiscard]] Figure moveFrames();
[[nodiscard]] Figure growthRatio();
[[nodiscard]] Figure framerScaling();

}  // namespace bench
