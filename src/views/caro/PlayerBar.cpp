/*
 * Lays out one player's strip at the top or bottom of a table and fills it from a player record.
 * The constructor creates each part once and keeps references; fill then only changes texts, the
 * avatar and visibility. A bar is thus either occupied, with its parts shown, or vacant, with just
 * the waiting text. The static positions let the room view line up its own controls with the bar.
 */
#include "views/caro/PlayerBar.h"

#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/caro/Objects.h"

namespace views::caro {
namespace {

constexpr double avatarX = 27.5;
constexpr Size avatarSize{47, 47};
constexpr double linesX = 56;
constexpr double lineGap = 14;
constexpr double iconSide = 12;
// 56 + 12 + 4 = 72: the texts start 4 points after the icons and, being 96 wide, end at 168.
constexpr double textX = linesX + iconSide + 4;
constexpr double nameRoom = 96;
constexpr Size menuSize{56, 50};
// The mark is 26 wide, so it ends 41 points left of the slot's middle, just outside the 40 that
// slotSide keeps free.
constexpr double winCountFromSlot = 54;
constexpr Size winMarkSize{26, 26};
constexpr double slotFromRight = 94;
constexpr double menuFromRight = menuSize.width / 2;
constexpr Color quiet = Color::hex(0xC9BBA4);
constexpr double vacantX = 14;
constexpr double cellSide = 14;  ///< The stone stands on a cell of the board, so that the ink ring reads on the bar.
constexpr Color paper = Color::hex(0xF3EAD3);
constexpr double slotSide = 40;  ///< Half the slot, and a margin.

std::string withGroups(protocol::Money amount)
{
    return Util::format_num(amount);
}

}  // namespace

double PlayerBar::height()
{
    // What the board and the bottom strip leave of the screen is split evenly between the two
    // bars.
    return (HEIGHT - Constants::BOARD_IMG_HEIGHT - ACTION_BAR_HEIGHT) / 2;
}

double PlayerBar::slotX()
{
    return WIDTH - slotFromRight;
}

double PlayerBar::menuX()
{
    return WIDTH - menuFromRight;
}

// Members are initialised in the order the header declares them, which matters twice. The parts
// use middle_, so it must stay first. Parts are also added to the group in that order: backdrop
// before everything, the paper cell before the stone, the win mark before its number. Reordering
// the fields would change what lies on top.
PlayerBar::PlayerBar(const Options& options)
    : middle_(options.top + height() / 2), avatar_([this, &options]() -> Avatar& {
          auto& backdrop =
              addImage(getImagePath("bg_blackBar3.png"), {WIDTH, height()}, {0, options.top}, anchor::TopLeft);
          backdrop.onTap([this] { tapped.emit(); });
          addImage(getImagePath("bg_menu.png"), {menuSize.width, height()}, {WIDTH, options.top}, anchor::TopRight);
          return add<Avatar>({.id = "000", .at = {avatarX, middle_}, .size = avatarSize, .noTouch = !options.isTop});
      }()),
      cell_(addRect({cellSide, cellSide}, {linesX + iconSide / 2, middle_ - lineGap}, paper)),
      stone_(
          addImage(caroPicture(options.stone), {iconSide, iconSide}, {linesX, middle_ - lineGap}, anchor::CenterLeft)),
      name_(add<Label>({.at = {textX, middle_ - lineGap},
                        .width = nameRoom,
                        .textFontSize = 12,
                        .textAlign = Align::Left,
                        .bold = true})),
      ruby_(addImage(getImagePath("ruby.png"), {iconSide, iconSide}, {linesX, middle_}, anchor::CenterLeft)),
      money_(add<Label>({.at = {textX, middle_}, .width = nameRoom, .textFontSize = 11, .textAlign = Align::Left})),
      medal_(
          addImage(getImagePath("medal.png"), {iconSide, iconSide}, {linesX, middle_ + lineGap}, anchor::CenterLeft)),
      level_(add<Label>({.at = {textX, middle_ + lineGap},
                         .width = nameRoom,
                         .textFontSize = 11,
                         .textColor = quiet,
                         .textAlign = Align::Left})),
      winMark_(addImage(getImagePath("win_count.png"), winMarkSize, {slotX() - winCountFromSlot, middle_})),
      wins_(add<Label>({.at = {slotX() - winCountFromSlot, middle_ + 1},
                        .textFontSize = 11,
                        .textColor = palette::lacquer,
                        .bold = true})),
      vacant_(add<Label>({.at = {vacantX, middle_},
                          .width = slotX() - slotSide - vacantX,
                          .textColor = quiet,
                          .textAlign = Align::Left,
                          .shrinkTo = slotX() - slotSide - vacantX}))
{
    cell_.setCornerRadius(2);
    // An unfilled bar shows no icons beside its empty texts; fill brings them back together.
    for (DisplayObject* hidden : std::initializer_list<DisplayObject*>{&cell_, &stone_, &ruby_, &medal_, &winMark_})
        hidden->setVisible(false);
    // Only the top avatar starts hidden and disabled. fill makes it visible but leaves it
    // disabled; the room view decides when it may be tapped.
    if (options.isTop) {
        avatar_.setVisible(false);
        avatar_.setEnabled(false);
    }
}

void PlayerBar::fill(const std::optional<protocol::caro::Player>& player, int winCount)
{
    // Empty when nobody sits here. The room view reads it for the user dialog and the result.
    username_ = player ? player->username : "";
    name_.setText(username_);
    vacant_.setText(player ? "" : MUI.WAITING_FOR_GUESTS_LABEL);
    // With nobody, the avatar is merely hidden and keeps its last picture. A player without one
    // gets "000", so the previous player's does not linger.
    if (player)
        avatar_.changeAvatar(player->avatar.value_or("000"));
    avatar_.setVisible(player.has_value());
    wins_.setText(player ? withGroups(winCount) : "");
    // A missing amount or level reads as 0, unlike in the people panels, which leave it out.
    money_.setText(player ? withGroups(player->money.value_or(0)) : "");
    level_.setText(player ? std::to_string(player->level.value_or(0)) : "");
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&cell_, &stone_, &ruby_, &medal_, &winMark_})
        part->setVisible(player.has_value());
}

}  // namespace views::caro
