#pragma once

#include "views/Kit.h"

// The bands of a room from the top: a player's bar, a strip, the board, a strip, a player's bar.
namespace views::chess::layout {

inline constexpr double barHeight = ACTION_BAR_HEIGHT;

inline double stripHeight()
{
    return (HEIGHT - Constants::BOARD_IMG_HEIGHT) / 2 - barHeight;
}

inline double boardTop()
{
    return barHeight + stripHeight();
}

inline double boardBottom()
{
    return boardTop() + Constants::BOARD_IMG_HEIGHT;
}

inline double topStripMiddle()
{
    return barHeight + stripHeight() / 2;
}

inline double bottomStripMiddle()
{
    return boardBottom() + stripHeight() / 2;
}

/// Where the number of viewers ends in the top strip.
inline constexpr double viewerCountEnd = STANDARD_SIZE + 22;

/// Where the win counts begin in both strips.
inline double winCountLeft()
{
    return WIDTH - 32;
}

/// Where the clocks begin in both strips.
inline double clocksLeft()
{
    return WIDTH - 100;
}

/// What a full slide uncovers of the left panel.
inline double panelWidth()
{
    return WIDTH - Constants::MIMIMUM_SLIDE_LENGTH_TOLERANCE_LEFT;
}

/// What a full slide uncovers of the menu.
inline double menuWidth()
{
    return Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT - Constants::ABS_ORIGIN_X;
}

inline constexpr double panelMargin = STANDARD_SIZE / 2;

inline double panelContentWidth()
{
    return panelWidth() - 2 * panelMargin;
}

/// Of the button over the board that starts, joins or invites.
inline constexpr Size mainButtonSize{240, 30};

inline constexpr Color orange = Color::hex(0xFF9E01);
inline constexpr Color grey{153, 153, 153};
inline constexpr Color darkGrey{0.1, 0.1, 0.1};

}  // namespace views::chess::layout
