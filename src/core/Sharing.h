#pragma once

#include "platform/Social.h"

namespace core {

/// Has the user sign in to Facebook, and then opens its feed dialog. Nothing more happens if they decline.
/// The dialog opens even when the screen that asked for it has been left. `onEnded` is called when the dialog has
/// closed, or when the user declined to sign in.
void shareOnFacebook(platform::FeedPost post, base::Callback<> onEnded = {});

}  // namespace core
