#pragma once

namespace views {

/// Why no avatar can be made of what the device offers.
enum class PhotoTrouble { NoCamera, NoPicture, TooLarge };

[[nodiscard]] const char* textOf(PhotoTrouble trouble);

/// Tells the user in an alert.
void report(PhotoTrouble trouble);

}  // namespace views
