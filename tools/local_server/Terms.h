#pragma once

#include "protocol/Environment.h"
#include "protocol/Message.h"

#include <array>

/// The stakes, prices and privileges that this server offers.
namespace local_server::terms {

/// The share of the loser's stake that the winner receives.
constexpr double takeRatio = 0.9;

/// What the winner of a stake receives beside his own. The rest is the house's.
protocol::Money winningsOf(protocol::Money stake);

/// From this stake up a table is for players who could lose it `highStakeCover` times.
constexpr protocol::Money minVipBet = 10'000;
constexpr int highStakeCover = 5;

/// Why the user may not play for `stake`: a failure that says what he would need, or nothing.
std::optional<protocol::Failure> objectionToStake(protocol::Money stake, protocol::Money money);

constexpr protocol::Money dailyLoginBonus = 500;
constexpr protocol::Money keyPrice = 2'000;

/// What each of the two SMS offers costs and brings.
struct SmsPack {
    std::int64_t vnd;
    protocol::Money ruby;
};
inline constexpr std::array<SmsPack, 2> smsPacks{{{10'000, 6'000}, {15'000, 10'000}}};

std::vector<protocol::GameOptions> gameOptions();
protocol::VipAccount vipAccount();
protocol::Environment environment();

/// Whether an account type has a VIP feature of GAME_DATA.
bool hasFeature(int accountType, int feature);

/// A store product: its price in US dollars, and the Ruby that it brings.
struct StorePack {
    int dollars;
    protocol::Money ruby;
};

/// Nothing for a product that is not ours.
std::optional<StorePack> storePack(std::string_view productIdentifier);

}  // namespace local_server::terms

namespace local_server {

/// The server's state that answers GET_ENVIRONMENT. The console and tests change it.
struct Offer {
    protocol::Environment environment = terms::environment();
    bool payment = true;  ///< Whether cards, SMS and bank transfers may be used; told at sign-in.
    bool bank = true;
};

}  // namespace local_server
