#pragma once

#include "core/constants/Layout.h"

// The bands of a room from the top: a player's bar, a strip, the board, a strip, a player's bar.
namespace views::chess::layout {

inline constexpr double barHeight = Constants::ACTION_BAR_HEIGHT;

inline double stripHeight()
{
    return (Constants::HEIGHT - Constants::BOARD_IMG_HEIGHT) / 2 - barHeight;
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
inline constexpr double viewerCountEnd = Constants::STANDARD_SIZE + 22;

/// Where the win counts begin in both strips.
inline double winCountLeft()
{
    return Constants::WIDTH - 32;
}

/// Where the clocks begin in both strips.
inline double clocksLeft()
{
    return Constants::WIDTH - 100;
}

/// What a full slide uncovers of the left panel.
inline double panelWidth()
{
    return Constants::WIDTH - Constants::MIMIMUM_SLIDE_LENGTH_TOLERANCE_LEFT;
}

/// What a full slide uncovers of the menu.
inline double menuWidth()
{
    return Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT - Constants::ABS_ORIGIN_X;
}

inline constexpr double panelMargin = Constants::STANDARD_SIZE / 2;

inline double panelContentWidth()
{
    return panelWidth() - 2 * panelMargin;
}

/// Of the button over the board that starts, joins or invites.
inline constexpr engine::Size mainButtonSize{240, 30};

inline constexpr engine::Color orange = engine::Color::hex(0xFF9E01);
inline constexpr engine::Color grey{153, 153, 153};
inline constexpr engine::Color darkGrey{0.1, 0.1, 0.1};

}  // namespace views::chess::layout
