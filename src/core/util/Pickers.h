#pragma once

#include <array>
#include <string>
#include <vector>

/// The columns of the picker wheels for personal data. Each starts at the user's own value, or else at its first.
namespace Util {

struct PickerColumn {
    std::vector<std::string> labels;
    int startIndex = 1;  ///< From 1.
};

[[nodiscard]] PickerColumn getCityAndProvine();
[[nodiscard]] PickerColumn getSexForPickerWheel();

/// Day, month and year.
[[nodiscard]] std::array<PickerColumn, 3> getBirthDayForPickerWheel();

}  // namespace Util
