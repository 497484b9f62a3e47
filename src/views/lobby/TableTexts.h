#pragma once

#include <chrono>
#include <string>

namespace views {

/// At least three digits: "007". A negative number reads "0".
[[nodiscard]] std::string tableNumberText(int number);

/// "10", or "1.5".
[[nodiscard]] std::string minutesText(std::chrono::seconds time);

/// "10 minutes", in the user's language.
[[nodiscard]] std::string gameTimeText(std::chrono::seconds time);

}  // namespace views
