/*
 * Lays the list of top players and the settings pane side by side on a blank screen, once with the
 * home menu and once with the menu of a room's host. Neither entry signs in: what the views need
 * of the user is written straight into the global state before they are added.
 */
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "views/Controls.h"
#include "views/home/Preference.h"
#include "views/home/TopPlayer.h"

namespace gallery {
namespace {

using namespace views;
using Util::MenuRow;

// The pane starts at the tolerance's distance from the right edge, so the rest of it hangs off the
// screen. The view keeps the pane; the reference lets the caller adjust it.
Preference& addAtRight(Group& view, const Util::MenuGroup& upper, const Util::MenuGroup& lower)
{
    auto& pane = view.add<Preference>(upper, lower);
    pane.setX(WIDTH - Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT);
    return pane;
}

void topPlayersAndSettings(Studio& studio)
{
    using enum MenuRow;
    auto& view = studio.blankScreen();
    global().user.username = "lananh";
    // Richest first, with the user in fourth place under the name set above. The sums run from ten
    // digits down to three.
    view.add<TopPlayer>().reload({{"hoangminh_88", 1'250'000'000},
                                  {"Kỳ Vương", 98'760'000},
                                  {"WWWWWWWWWWWW", 7'000'000},
                                  {"lananh", 999'999},
                                  {"phaodau", 640'500},
                                  {"中炮过河车", 512'000},
                                  {"songma", 87'250},
                                  {"thuha", 41'000},
                                  {"totqua", 1'500},
                                  {"binhphong", 999}});
    addAtRight(view,
               {MUI.PREF_SYSTEM_PERSONAL_MANAGEMENT,
                {AccountInformation, Transactions, Avatar, History, Vip, Ruby, FootballBetting, Following}},
               {MUI.PREF_SYSTEM_INFO_MANAGEMENT, {Language, Logout}});
}

void loadingAndRoomMenu(Studio& studio)
{
    auto& view = studio.blankScreen();
    global().user.vipAccount.emplace();
    global().settings.music = false;
    // Without a reload() the list has no players, which keeps it in its loading state.
    view.add<TopPlayer>();
    const auto menu = Util::getFixturesWithRole(Constants::HOST_ROLE);
    addAtRight(view, menu.systems, menu.fixtures).setDisabled(MenuRow::Resign, true);
}

const Entries entries{
    {"panes-home", topPlayersAndSettings},
    {"panes-room", loadingAndRoomMenu},
};

}  // namespace
}  // namespace gallery
