#pragma once

#include "protocol/Message.h"

#include <chrono>
#include <string>
#include <vector>

// How lobbies and rooms write a table's terms.
namespace views {

/// At least three digits: "007". A negative number reads "0".
[[nodiscard]] std::string tableNumberText(int number);

/// "10", or "1.5".
[[nodiscard]] std::string minutesText(std::chrono::seconds time);

/// "10 minutes", in the user's language.
[[nodiscard]] std::string gameTimeText(std::chrono::seconds time);

/// The short form of each stake, for a chooser.
[[nodiscard]] std::vector<std::string> convertBetValueForDisplay(const std::vector<protocol::Money>& stakes);

}  // namespace views
