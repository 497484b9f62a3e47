/*
 * Opens the payment, VIP, transaction and free ruby overlays over a signed-in user and takes shots
 * of their tabs and lists. Each entry first writes what the overlay is to show into the account on
 * the local server, where it needs anything special, then signs in, waits and shows the overlay.
 * Values kept in the global state, such as the country, are set after the sign-in but before the
 * overlay that depends on them.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"
#include "local_server/Accounts.h"
#include "local_server/Ledger.h"
#include "local_server/Terms.h"

namespace gallery {
namespace {

using namespace Constants;

/// The device is placed in a country after the start, which would otherwise choose its language.
void openShop(Studio& studio, int country = GAME_DATA.COUNTRY_CODES.VIET_NAM, const std::string& username = "lananh")
{
    studio.signIn(username);
    studio.wait(5s);  // The greeting leaves the message bar.
    // Set before the overlay is shown, because the country decides which ways to pay it offers:
    // Viet Nam has SMS, card and bank, the US the store.
    global().settings.countryCode = country;
    engine::runtime().scenes().showOverlay(SCR_PAYMENT);
    studio.wait(500ms);
}

void smsAndCard(Studio& studio)
{
    openShop(studio);
    studio.shoot("sms");

    studio.tapText(MUI.CARD_MOBILE_LABEL);
    studio.fill(MUI.CARD_NUMBER_LABEL, "111122223333");
    studio.tapText(MUI.GOT_PROMOTION_CODE_LABEL);
    studio.shoot("card");

    // The dashes are what the vendor field shows while no vendor is chosen; filling in a vendor
    // earlier would leave this tap without its text.
    studio.tapText("------");
    studio.wait(300ms);
    studio.shoot("card-vendors");
}

/// The message to send holds the user's name, however long.
void smsForALongName(Studio& studio)
{
    // Nineteen characters, against six for the usual user.
    openShop(studio, GAME_DATA.COUNTRY_CODES.VIET_NAM, "nguyenthuhuong_1988");
}

void bank(Studio& studio)
{
    openShop(studio);
    studio.tapText(MUI.CARD_BANKING_LABEL);
    studio.shoot("bank");

    studio.tapText(MUI.MONEY_LABEL);
    studio.wait(300ms);
    studio.shoot("bank-amounts");
}

void store(Studio& studio)
{
    openShop(studio, GAME_DATA.COUNTRY_CODES.US);
    studio.shoot("store");

    studio.tapText(MUI.MONEY_LABEL);
    studio.wait(300ms);
    studio.shoot("store-packs");
}

void vip(Studio& studio)
{
    // The account is changed before the sign-in, so the client receives these values with it.
    // signIn() gets no name here and relies on its default being this same user.
    auto& account = studio.account("lananh");
    account.points = 45;
    account.type = GAME_DATA.VIP1;
    account.money = 200'000;
    studio.signIn();
    studio.wait(5s);
    engine::runtime().scenes().showOverlay(SCR_VIP_ACCOUNT);
    studio.wait(1s);
    studio.shoot("vip");

    // 45 points are enough for the choice of ten; the newcomer below has 5 and falls short of it.
    studio.tapText("10 " + MUI.POINTS_LABEL);
    studio.wait(300ms);
    studio.shoot("exchange");
}

void vipNewcomer(Studio& studio)
{
    studio.account("lananh").points = 5;
    studio.signIn();
    studio.wait(5s);
    engine::runtime().scenes().showOverlay(SCR_VIP_ACCOUNT);
    studio.wait(1s);
    studio.shoot("newcomer");

    studio.drag({160, 400}, {160, 100});
    studio.wait(1s);
    studio.shoot("features");
}

void history(Studio& studio)
{
    auto& account = studio.account("lananh");
    // These three bookings come before the long wait, so the store purchase is the latest in the
    // list.
    studio.console("card lananh 115000");
    studio.console("sms lananh 2");
    studio.console("keys lananh 1");
    // A store purchase, its price in dollars, at a time whose minutes are under ten.
    studio.wait(35min);
    // The pack's ruby go to the balance while its dollars are kept as the amount paid. With a
    // start at 09:30 the 35 minutes lead to 10:05; starts from 25 to 34 minutes past the hour give
    // minutes under ten.
    const auto pack = local_server::terms::storePack("com.lunet.technology.velmarind.5dollard").value();
    local_server::adjustMoney(studio.server(), account, pack.ruby, GAME_DATA.IAP,
                              {.amount = static_cast<double>(pack.dollars)});
    studio.signIn();
    studio.wait(5s);
    engine::runtime().scenes().showOverlay(SCR_TRANSACTION);
    studio.wait(1s);
    studio.shoot("all");

    studio.tapText(MUI.WIN_LOSE_TRADE_LABEL);
    studio.wait(1500ms);
    studio.shoot("games");
}

void freeRuby(Studio& studio)
{
    studio.signIn();
    studio.wait(5s);
    engine::runtime().scenes().showOverlay(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    studio.wait(500ms);
    studio.shoot("all");

    // The first overlay is closed before the cookie changes, so the second one is built afresh
    // without the payment choice.
    studio.tapPicture("btn_close.png");
    studio.wait(500ms);
    global().cookies.payment = false;
    engine::runtime().scenes().showOverlay(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    studio.wait(500ms);
    studio.shoot("without-payment");
}

void friends(Studio& studio)
{
    studio.account("lananh").details.fbUserID = "1001";
    studio.signIn();
    studio.wait(5s);
    engine::runtime().scenes().showOverlay(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    studio.wait(500ms);
    // The choice is named before the tap that brings up the phone's sheet, so that the answer is
    // ready when the sheet asks.
    studio.phone().sheets.choose("An");
    studio.tapText(MUI.FREE_RUBY_BOX_INVITE_FRIENDS);
    studio.wait(2s);
    studio.tapText("Giang Lê");
    studio.tapText("Mei Chen");
    studio.shoot("chosen");

    studio.fill(MUI.FACEBOOK_FRIEND_BOX_INPUT_PLACE_HOLDER, "ng");
    studio.wait(500ms);
    studio.shoot("search");
}

const Entries entries{
    {"shop", smsAndCard},
    {"shop-sms-long-name", smsForALongName},
    {"shop-bank", bank},
    {"shop-store", store},
    {"vip", vip},
    {"vip-newcomer", vipNewcomer},
    {"transactions", history},
    {"free-ruby", freeRuby},
    {"free-ruby-friends", friends},
};

}  // namespace
}  // namespace gallery
