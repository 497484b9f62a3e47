#pragma once

#include "engine/Color.h"

namespace Constants {

// These follow the screen and are set when a run starts, so no constant at namespace scope may be computed from them.

/// The screen's top-left corner in content coordinates: zero, or negative where the letterbox leaves a margin.
extern const double& ORIGIN_X;
extern const double& ORIGIN_Y;
extern const double& ABS_ORIGIN_X;
extern const double& ABS_ORIGIN_Y;

/// The whole screen, margins included.
extern const double& WIDTH;
extern const double& HEIGHT;

/// Half of WIDTH and of HEIGHT, counted from the screen's corner.
extern const double& CENTER_X;
extern const double& CENTER_Y;

extern const double& TEXTFIELD_HEIGHT;
extern const double& TEXTFIELD_FONTSIZE;
extern const double& TEXTFIELD_HEIGHT_OFFSET;

/// The limits of a swipe between the panes of a screen.
extern const double& MIMIMUM_SLIDE_LENGTH_TOLERANCE_LEFT;
extern const double& MIMIMUM_SLIDE_LENGTH_TOLERANCE_RIGHT;
extern const double& MAXIMUN_SLIDE_LENGHT_TOLERANCE_LEFT;
extern const double& MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT;
extern const double& LIMITED_RANGE_FOR_SLIDING;

/// The top of a game board's picture, which is centred on the screen, and the first row of its grid.
extern const double& BOARD_IMG_Y;
extern const double& BoardY;

inline constexpr double BOARD_IMG_X = 0;
inline constexpr double BOARD_IMG_WIDTH = 320;
inline constexpr double BOARD_IMG_HEIGHT = 350;
inline constexpr double BoardX = BOARD_IMG_X + 24;
inline constexpr double RowWidth = 34;
inline constexpr double BoardW = 8 * RowWidth;
inline constexpr double BoardH = 9 * RowWidth;

inline constexpr double ACTION_BAR_HEIGHT = 30;
inline constexpr double ROW_HEIGHT = 30;
inline constexpr double STANDARD_SIZE = 30;
inline constexpr double AVATAR_SIZE = 40;
inline constexpr double GAME_ITEM_HEIGHT = 103;
inline constexpr double UPLOAD_AVATAR_WIDTH = 120;
inline constexpr double FONT_SIZE = 13;

/// The pane that a screen shows.
enum class Position { Left = -1, Center = 0, Right = 1 };
inline constexpr Position POSITION_LEFT = Position::Left;
inline constexpr Position POSITION_CENTER = Position::Center;
inline constexpr Position POSITION_RIGHT = Position::Right;

namespace COLOR {
inline constexpr engine::Color WHITE{255, 255, 255};
inline constexpr engine::Color BLACK{0, 0, 0};
inline constexpr engine::Color RED{255, 0, 0};
inline constexpr engine::Color YELLOW{255, 215, 0};
inline constexpr engine::Color HEAVY_YELLOW{255, 203, 72};
inline constexpr engine::Color GRAY{127, 127, 127};
inline constexpr engine::Color DARK_GRAY{62, 62, 62};
inline constexpr engine::Color LIGHT_GRAY{0.6, 0.6, 0.6};
inline constexpr engine::Color ORANGE{1, 0.62, 0};
}  // namespace COLOR

}  // namespace Constants
