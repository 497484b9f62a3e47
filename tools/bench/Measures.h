#pragma once

#include <string>

/// The measures. Each needs a process of its own, in which there is no toolkit yet.
namespace bench {

struct Figure {
    double value = 0;
    std::string detail;  ///< What the value was worked out from.
};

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
