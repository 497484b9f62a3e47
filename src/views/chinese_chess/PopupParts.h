#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/Table.h"

namespace views {
class InlineRow;
}

// What the popups at the end of a game have in common.
namespace views::chess::popup {

/// Where a player's name begins, beside the avatar, and how far the two lines lie above and below its middle.
inline constexpr double textLeft = 60;
inline constexpr double lineOffset = 12;

/// Dims the screen and lays a light panel across its middle.
Rect addPanel(Group& popup, double height);

/// One row high, directly under the panel.
void addButton(Group& popup, const Rect& above, std::string_view picture, std::string text,
               std::function<void()> action);

/// Has the picture of a button of `addButton` as wide as `width` made ready ahead.
void prepareButton(std::string_view picture, double width);

/// The avatar, and the name on the upper line.
void addPlayer(Group& popup, const Player& player, double middle, double nameWidth);

/// Continues `row` with the Ruby icon and an amount in short.
InlineRow& addRuby(InlineRow& row, double amount, double fontSize = FONT_SIZE);

inline constexpr Size resultSize{117, 49};

/// The picture for a win, or for a loss by that reason of GAME_DATA. Some reasons have none.
void addResultPicture(Group& row, bool hasWon, int reason, Point center);

/// Has all the pictures of `addResultPicture` made ready ahead.
void prepareResultPictures();

/// These pictures carry words in Vietnamese, or in English.
[[nodiscard]] std::string wordedPicture(std::string_view name);

}  // namespace views::chess::popup
