#pragma once

// What nearly every layout needs, for the .cpp files of views and screens.

#include "core/Constants.h"
#include "core/util/Assets.h"
#include "views/Button.h"
#include "views/Kit.h"
#include "views/Label.h"

namespace views {

using Constants::GAME_DATA;
using Constants::MUI;
using Util::getImagePath;

}  // namespace views
