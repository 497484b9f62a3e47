#pragma once

#include "engine/Time.h"

/// The rules, pictures and measures of the Caro board.
namespace Constants {

/// The folder of its pictures.
inline constexpr const char* GOMOKU_R = "assets/images/caro/";

/// A table's details are asked for with its stones.
inline constexpr bool INCLUDE_MOVES = true;

inline constexpr int GOMOKU_BOARD_ROWS = 15;
inline constexpr int GOMOKU_BOARD_COLS = 15;
inline constexpr int GOMOKU_BLOCK_NUM = 3;
inline constexpr int CHESS_NUMBER_TO_WIN = 5;

inline constexpr const char* XCHESS_NAME = "XChess";
inline constexpr const char* OCHESS_NAME = "OChess";
inline constexpr const char* XCHESS_BLOCK_NAME = "XChessBlock";
inline constexpr const char* OCHESS_BLOCK_NAME = "OChessBlock";

inline constexpr const char* GOMOKU_EVENT_NAME = "gomokuBoardEvent";

/// The directions of a winning line.
inline constexpr const char* GOMOKU_WIN_VERTICAL = "vertical win";
inline constexpr const char* GOMOKU_WIN_HORIZONTAL = "horizontal win";
inline constexpr const char* GOMOKU_WIN_XSIDE_1 = "xside 1 win";
inline constexpr const char* GOMOKU_WIN_XSIDE_2 = "xside 2 win";

inline constexpr double GOMOKU_BOARD_ALPHA_BLUR = 0;
inline constexpr double GOMOKU_BOARD_ALPHA_NORMAL = 1;

// Panning and zooming.
inline constexpr double GOMOKU_INIT_XMOVE = 0;
inline constexpr double GOMOKU_INIT_YMOVE = 0;
inline constexpr double GOMOKU_MIN_SCALE = 1;
inline constexpr double GOMOKU_MAX_SCALE = 3;
inline constexpr double GOMOKU_TOUCH_MOVE_CANCEL_DISTANCE_LIMIT = 0;
inline constexpr engine::Duration GOMOKU_LIMIT_RETURN_MOVE_DURATION = 180ms;
inline constexpr engine::Duration GOMOKU_INERTIA_MOVE_DURATION = 200ms;

/// How long the picture of a win takes to appear, and how long it stays.
inline constexpr engine::Duration GOMOKU_SHOW_CHECKMATE_IMG_SPEED = 300ms;
inline constexpr engine::Duration GOMOKU_SHOW_CHECKMATE_IMG_DURATION = 2s;

/// A player's mood.
enum class AVATAR { NORMAL, HAPPY, SAD, SURPRISE };

/// Points for each pixel of the board's artwork.
inline constexpr double MAIN_BOARD_SCALE = 0.5;

/// Sets the measures below. That is done with the usual scale when a run starts, so no constant at namespace scope may
/// be computed from them.
void calculateGomokuValues(double scale = MAIN_BOARD_SCALE);

extern const double& GOMOKU_BOARD_IMG_WIDTH;
extern const double& GOMOKU_BOARD_IMG_HEIGHT;
extern const double& GOMOKU_BORDER;
extern const double& GOMOKU_IMAGE_BOARD_X;
extern const double& GOMOKU_IMAGE_BOARD_Y;

/// The corner of the grid within the board's picture, and the size of its cells and stones.
extern const double& GOMOKU_BOARDX;
extern const double& GOMOKU_BOARDY;
extern const double& GOMOKU_ColWidth;
extern const double& GOMOKU_RowWidth;
extern const double& GOMOKU_CENTER_CELL_CIRCLE_R;
extern const double& GOMOKU_CHESS_WIDTH;
extern const double& GOMOKU_CHESS_HEIGHT;

/// The window through which the board is seen, and the bars that cover it above and below.
extern const double& GOMOKU_BOARD_VIEW_WIDTH;
extern const double& GOMOKU_BOARD_VIEW_HEIGHT;
extern const double& GOMOKU_BLACKBAR_WIDTH;
extern const double& GOMOKU_BLACKBAR_HEIGHT;

}  // namespace Constants
