#pragma once

#include <string>
#include <vector>

namespace soak {

/// What the server writes to a user to whom everything happens: the pushes that make no picture for the gallery.
[[nodiscard]] std::vector<std::string> messagesOfPushTour();

}  // namespace soak
