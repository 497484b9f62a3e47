#pragma once

// The everyday names of layout code. A view is laid out in screen coordinates: from (0, 0) at the screen's top-left
// corner to (WIDTH, HEIGHT).

#include "core/constants/Layout.h"
#include "engine/Engine.h"

namespace views {

using base::Handle;
using base::Signal;

using engine::Align;
using engine::Anchor;
using engine::Circle;
using engine::Color;
using engine::DisplayObject;
using engine::Duration;
using engine::Easing;
using engine::Font;
using engine::Group;
using engine::Image;
using engine::Point;
using engine::Rect;
using engine::Rectangle;
using engine::Size;
using engine::Tap;
using engine::Text;
using engine::Touch;
namespace anchor = engine::anchor;
namespace palette = engine::palette;

using Constants::ACTION_BAR_HEIGHT;
using Constants::FONT_SIZE;
using Constants::HEIGHT;
using Constants::ROW_HEIGHT;
using Constants::STANDARD_SIZE;
using Constants::WIDTH;
namespace COLOR = Constants::COLOR;

[[nodiscard]] inline Point screenCenter()
{
    return {WIDTH / 2, HEIGHT / 2};
}

}  // namespace views
