/*
 * Puts the profile panel and the action bar on a blank screen for a signed-in user and visits the
 * panel's tabs. The account is filled on the local server before openPanel() signs in, so the
 * panel shows either a rich history or that of a newcomer.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "gallery/Gallery.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "scenes/Services.h"
#include "views/ActionBar.h"
#include "views/user_panel/Profile.h"

namespace gallery {
namespace {

using namespace Constants;

void openPanel(Studio& studio)
{
    studio.signIn();
    auto& screen = studio.blankScreen();
    const auto& user = global().user;
    screen.add<views::user_panel::Profile>([](const auto& change) { scenes::services().profileChanges.post(change); });
    // The bar is given the user's values as they are now, so it has to be built after the sign-in
    // has filled them.
    screen.add<views::ActionBar>({.player = {user.avatar, user.username, user.money, 4}});
    studio.wait(500ms);
}

void shootTab(Studio& studio, const std::string& label, const std::string& state)
{
    studio.tapText(label);
    studio.wait(700ms);
    studio.shoot(state);
}

void spendAndEarn(local_server::Server& server, local_server::Account& user)
{
    using local_server::adjustMoney;
    // Sixteen bookings and a bonus make 17. The wins grow from 450 to 1'800, and in all the
    // balance rises by 543'000.
    for (int round = 1; round <= 4; ++round) {
        adjustMoney(server, user, protocol::Money{450} * round, GAME_DATA.BET,
                    {.gameId = GAME_ID::CHINESE_CHESS, .referenceUser = "hoangminh_88"});
        adjustMoney(server, user, -500, GAME_DATA.BET, {.gameId = GAME_ID::GOMOKU, .referenceUser = "phaodau"});
        adjustMoney(server, user, 15'000, GAME_DATA.SMS,
                    {.amount = 15'000, .currency = "đ", .phoneNumber = "0900000123"});
        adjustMoney(server, user, 120'000, GAME_DATA.CARD,
                    {.amount = 100'000, .currency = "đ", .cardVendor = "Sandbox"});
    }
    adjustMoney(server, user, 500, GAME_DATA.BONUS);
}

void regular(Studio& studio)
{
    auto& user = studio.account("lananh");
    user.avatar = "004";
    user.chess = {GAME_ID::CHINESE_CHESS, 4, 128, 73};
    user.details.email = "lananh@example.com";
    user.details.fullname = "Nguyễn Lan Anh";
    user.details.sex = 2;
    user.details.city = base::Json(3);
    spendAndEarn(studio.server(), user);
    openPanel(studio);
    studio.shoot("experience");
    shootTab(studio, MUI.ACCOUNT_LABEL, "account");
    shootTab(studio, MUI.CHANGE_AVATAR_LABEL, "avatar");
    // The list of all trades is a tab within the trade tab, which has to be open first.
    studio.tapText(MUI.TRADE_MENU_LABEL);
    studio.wait(500ms);
    shootTab(studio, MUI.ALL_TRADE_LABEL, "transactions");
}

void newcomer(Studio& studio)
{
    studio.account("lananh").details.unverifiedEmail = "lananh@example.com";
    openPanel(studio);
    studio.shoot("account");
    shootTab(studio, MUI.TRADE_MENU_LABEL, "transactions");
    // Silenced after the shot of the trades and before the next request, which then stays
    // unanswered and leaves the list loading.
    studio.link().weather = rig::Link::Weather::Silent;
    shootTab(studio, MUI.ALL_TRADE_LABEL, "loading");
}

const Entries entries{
    {"user-panel", regular},
    {"user-panel-new", newcomer},
};

}  // namespace
}  // namespace gallery
