#pragma once

#include "base/Lifetime.h"

#include <functional>

namespace scenes::room {

/// Nudges a player whom the table waits for, with a beep and a vibration: at once, and then every ten seconds until
/// `isDue` first fails or `lifetime` ends.
void remindWhile(const base::Lifetime& lifetime, std::function<bool()> isDue);

}  // namespace scenes::room
