#pragma once

#include "views/Kit.h"

// The text colours of the shop's light pages.
namespace views::page_ink {

inline constexpr Color ink = Color::hex(0x2E1C17);    ///< Text that matters.
inline constexpr Color muted = Color::hex(0x6B5A52);  ///< Labels and notes.

}  // namespace views::page_ink
