#pragma once

#include "base/Callback.h"

// The questions that the home screen asks of its own accord. Each decides for itself whether it is due.
namespace scenes::prompts {

/// Once a week, until the user refuses for good.
void askForRating();

/// When the server demands a new password; a second later.
void demandNewPassword(const base::Lifetime& lifetime, std::function<void()> onAgreed);

/// Once after a sign-in with a password that is weak, or the same as the name.
void suggestStrongerPassword(const base::Lifetime& lifetime, std::function<void()> onAgreed);

}  // namespace scenes::prompts
