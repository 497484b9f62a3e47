#pragma once

#include "platform/Social.h"

namespace core {

/// Has the user sign in to Facebook, and then opens its feed dialog. Nothing more happens if they decline.
/// The dialog opens even when the screen that asked for it has been left.
void shareOnFacebook(platform::FeedPost post);

}  // namespace core
