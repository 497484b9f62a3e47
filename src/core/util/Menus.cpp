/*
 * Ties the codes of menu rows to their texts and icons through one constant table, and builds the
 * two groups of rows that a room shows for a role. The table holds pointers to members of Texts,
 * not the texts themselves, so it can be constexpr and still yield what MUI holds when textOf is
 * called. Both public lookups reach the table through lookOf.
 */
#include "core/util/Menus.h"

#include "core/Constants.h"
#include "core/util/Assets.h"

#include <algorithm>

namespace Util {
namespace {

using Constants::MUI;
using core::Texts;
using protocol::Role;
using enum MenuRow;

struct RowLook {
    MenuRow row;
    std::string Texts::*text;
    const char* icon;
    // A row with a single icon leaves this out and gets the same name for both states.
    const char* offIcon = icon;
};

constexpr RowLook rowLooks[] = {
    {Sound, &Texts::PREF_SOUND, "icon_sound_on.png", "icon_sound_off.png"},
    {Music, &Texts::PREF_MUSIC, "icon_music_on.png", "icon_music_off.png"},
    {Language, &Texts::PREF_LANGUAGE, "icon_language.png"},
    {Logout, &Texts::LOGOUT_BUTTON_LABEL, "icon_logout.png"},
    {Ruby, &Texts::PREF_RUBY, "icon_payment.png"},
    {AccountInformation, &Texts::PREF_ACCOUNT_INFOMATION_LABEL, "icon_account.png"},
    {PersonalInformation, &Texts::PREF_PERSONAL_INFO_MANAGEMENT, "icon_profile.png"},
    {Transactions, &Texts::PREF_TRANSATION, "icon_statistic.png"},
    {Avatar, &Texts::PREF_AVATAR, "icon_avatar.png"},
    {KickGuest, &Texts::PREF_KICK_GUEST, "icon_kick.png"},
    {Resign, &Texts::PREF_RESIGN, "icon_resign.png"},
    {Restart, &Texts::PREF_RESTART, "icon_restart.png"},
    {Leave, &Texts::PREF_LEAVE, "icon_leave.png"},
    {BackToCategory, &Texts::PREF_BACK_TO_CATEGORY, "icon_leave.png"},
    {ChangeChessBoard, &Texts::PREF_CHANGE_CHESS_BOARD, "icon_change_table.png"},
    {PinDeathChessBar, &Texts::PREF_PIN_DEATH_CHESS_BAR, "icon_draw.png"},
    {History, &Texts::PREF_VIEW_HISTORY_GAME_LABEL, "icon_history.png"},
    {Vip, &Texts::PREF_VIP, "icon_vippoints.png"},
    {FootballBetting, &Texts::PREF_FOOTBALL_BETTING, "icon_soccerbet.png"},
    {Following, &Texts::PREF_FOLLOWING, "following/follow-feature.png"},
};
// Following is the last enumerator, so its value plus 1 is the number of rows, here 20. A row
// added behind it in the enum must take its place in this check.
static_assert(std::size(rowLooks) == static_cast<std::size_t>(Following) + 1, "Every row needs a look");

const RowLook& lookOf(MenuRow row)
{
    // The result is dereferenced without a test, which relies on every row having an entry. The
    // search goes by the row field, so the order of the table is free.
    return *std::ranges::find(rowLooks, row, &RowLook::row);
}

// Only the first group depends on the role; the second is the same for each.
RoomMenu roomMenu(std::vector<MenuRow> actions)
{
    return {.fixtures = {MUI.PREF_USER_FUNCTION, std::move(actions)},
            .systems = {MUI.PREF_SYSTEM_INFO_MANAGEMENT, {ChangeChessBoard, Sound, Music}}};
}

}  // namespace

const std::string& textOf(MenuRow row)
{
    // The reference leads into MUI itself, not to a copy.
    return MUI.*lookOf(row).text;
}

RowIcons getImageFromText(MenuRow row)
{
    const RowLook& look = lookOf(row);
    return {getImagePath(look.icon), getImagePath(look.offIcon)};
}

RoomMenu getFixturesWithRole(Role role)
{
    switch (role) {
    case Role::Host: return roomMenu({KickGuest, Restart, Resign, Leave});
    case Role::Guest: return roomMenu({Restart, Resign, Leave});
    case Role::Viewer: return roomMenu({Leave});
    default: return {};
    }
}

}  // namespace Util
