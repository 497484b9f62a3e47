#pragma once

#include "views/Kit.h"

namespace views::user_panel {

inline constexpr double columnWidth = 104;
inline constexpr double cornerRadius = 6;

/// The dark page to the right of the column and above the user bar. Its origin is its top-left corner.
class TabContent : public Group {
public:
    /// In screen coordinates.
    [[nodiscard]] static Rect area();

protected:
    TabContent();
};

}  // namespace views::user_panel
