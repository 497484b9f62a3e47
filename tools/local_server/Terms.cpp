/*
 * Builds the offer sent to clients from fixed tables and applies the rules for stakes, winnings
 * and privileges. Listed prices and later checks share their sources: `packs` feeds both the store
 * rates and `storePack`, and `vipAccount` feeds both the environment and `hasFeature`. Each call
 * builds its values anew, so a change made to an `Offer` does not reach the functions here.
 */
#include "local_server/Terms.h"

#include "protocol/Codes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace local_server::terms {

using namespace protocol;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view productFamily = "com.lunet.technology.";

constexpr StorePack packs[] = {{1, 20'000},   {2, 42'000},   {5, 110'000},   {10, 230'000},
                               {15, 360'000}, {25, 625'000}, {50, 1'300'000}};

GameOptions optionsOf(GameId game)
{
    GameOptions options{
        .gameId = game,
        .bets = {0, 100, 200, 500, 1'000, 2'000, 5'000, 10'000, 20'000, 50'000, 100'000},
        .minNormalBet = 500,
        .minVipBet = minVipBet,
        .beginnerBet = {0, 100, 200, 500, 1'000},
        .amateurBet = {0, 500, 1'000, 2'000, 5'000},
        .professtionalBet = {0, 2'000, 5'000, 10'000, 20'000},
        .masterBet = {10'000, 20'000, 50'000, 100'000},
    };
    for (const Money stake : options.bets) {
        // A game for nothing pays nothing, so the stake of 0 gets no ratio; the other ten stakes
        // all get the same one.
        if (stake > 0)
            options.takeRatios.push_back({stake, takeRatio});
    }
    return options;
}

GameTimes timesOf(GameId game)
{
    return {game, {1min, 2min, 3min, 5min, 10min, 20min, 30min, 60min}, 5};
}

RubyRates rubyRates()
{
    RubyRates rates{
        .card = {{10'000, 10'000}, {20'000, 21'000}, {50'000, 55'000}, {100'000, 115'000}, {200'000, 240'000}}};
    // Gives names such as "1dollard" and "2dollards". `storePack` searches for the part that both
    // forms share.
    for (const auto& [dollars, ruby] : packs)
        rates.store.push_back({fmt::format("{}dollard{}", dollars, dollars > 1 ? "s" : ""), ruby});
    return rates;
}

SmsOffer smsOffer(SmsPack pack)
{
    // The labels write the last three digits as fixed zeros, so both amounts must be whole
    // thousands: 15,000 becomes 15 and is shown as "15,000 VND", but 6,500 would be shown as
    // 6,000.
    const auto thousandsOfDong = pack.vnd / 1'000;
    const auto thousandsOfRuby = pack.ruby / 1'000;
    return {
        .number = "0000",
        .command = fmt::format("VELMAR NAP{} ", thousandsOfDong),  // The user name follows.
        .textLabel = {fmt::format("{},000 Ruby", thousandsOfRuby), fmt::format("{}.000 Ruby", thousandsOfRuby)},
        .buttonLabel = {fmt::format("{},000 VND", thousandsOfDong), fmt::format("{}.000đ", thousandsOfDong)},
    };
}

}  // namespace

std::optional<Failure> objectionToStake(Money stake, Money money)
{
    if (money < stake)
        return Failure{ERROR.USER_DOESNT_HAVE_ENOUGH_COIN_FOR_BET};
    // Reached only by a user who can pay the stake itself. At a stake of 10,000 a balance of
    // 49,999 is refused with a need of 50,000, while at 5,000 a balance of 5,000 is enough.
    if (const Money needed = stake * highStakeCover; stake >= minVipBet && money < needed)
        return Failure{.type = ERROR.USER_DOESNT_QUALIFY_TO_JOIN, .minMoney = needed, .bet = stake};
    return std::nullopt;
}

Money winningsOf(Money stake)
{
    // Rounded to the nearest, because a floating-point product may fall just short of a whole
    // number and a plain cast would then lose 1. A stake of 500 brings 450.
    return std::llround(static_cast<double>(stake) * takeRatio);
}

std::vector<GameOptions> gameOptions()
{
    return {optionsOf(GROUP.CHINESE_CHESS), optionsOf(GROUP.GOMOKU)};
}

VipAccount vipAccount()
{
    // At this ratio 10,000 Ruby paid in earn one point, so the first milestone takes 300,000 Ruby
    // and the second 1,000,000.
    return {
        .pointRatio = 0.0001,
        .milestones = {.vip1 = 30, .vip2 = 100},
        .features = {.vip1 = {GAME_DATA.KICK_QUEST, GAME_DATA.KICK_VIEWER, GAME_DATA.NO_REQUIRE_KEY},
                     .vip2 = {GAME_DATA.KICK_QUEST, GAME_DATA.KICK_VIEWER, GAME_DATA.NO_REQUIRE_KEY,
                              GAME_DATA.CUSTOMIZE_AVATAR, GAME_DATA.VIEW_OTHER_GAME_HISTORY}},
        .packs = {{1, 20'000, 1}, {2, 180'000, 10}, {3, 500'000, 30}},
    };
}

Environment environment()
{
    return {
        .settings = std::vector{timesOf(GROUP.CHINESE_CHESS), timesOf(GROUP.GOMOKU)},
        .checkUserMoneyToShowVungLeReward = 5'000,
        .uiConfig = {{Bilingual{"No password to remember", "Không cần nhớ mật khẩu", "无需记住密码"}}},
        .countryCode = GAME_DATA.COUNTRY_CODES.US,
        .rubyRates = rubyRates(),
        .smsConfig = SmsConfig{smsOffer(smsPacks[0]), smsOffer(smsPacks[1])},
        .maximumInvitationPerDay = 10,
        .isExcludeOldInvitation = true,
        .vungleReward = 200,
        .vipAccount = vipAccount(),
        .isActiveAdmob = false,
        .isActiveSwitchRole = true,
        .isBettingViewer = true,
    };
}

bool hasFeature(int accountType, int feature)
{
    const auto [vip1, vip2] = vipAccount().features;
    // Any type other than REGULAR and VIP1 is judged by the second list, so a new account type
    // would get the VIP2 features unless it is handled here.
    return accountType != GAME_DATA.REGULAR &&
           std::ranges::count(accountType == GAME_DATA.VIP1 ? vip1 : vip2, feature) > 0;
}

std::optional<StorePack> storePack(std::string_view productIdentifier)
{
    // Each edition spells the middle and the last letter in its own way.
    for (const auto& pack : packs) {
        // The dot before the number keeps the 5-dollar pack from matching a product for 15 or 25
        // dollars. The family name ends in a dot, so the number may also follow it directly.
        if (productIdentifier.starts_with(productFamily) &&
            productIdentifier.find(fmt::format(".{}dollard", pack.dollars)) != std::string_view::npos)
            return pack;
    }
    return std::nullopt;
}

}  // namespace local_server::terms
