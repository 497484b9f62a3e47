#pragma once

#include "core/Notice.h"

// What the two history screens share of their ways out.
namespace scenes::chess {

/// A log-off from elsewhere, a refused token and an unsupported version end the session even here. The connection's
/// comings and goings pass unseen.
[[nodiscard]] bool endsSession(const core::Notice& notice);

/// Goes to the screen that the cookies keep as the one to go back to, and forgets it. False when none is kept, or
/// when the name is no screen to go back to.
bool returnToStoredScene();

}  // namespace scenes::chess
