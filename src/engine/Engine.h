#pragma once

// The everyday vocabulary of views and screens, for their .cpp files.

#include "engine/Group.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Shapes.h"
#include "engine/Text.h"
#include "engine/Timer.h"
#include "engine/Tween.h"
