#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The share of a stake that its winner receives.
struct TakeRatio {
    Money amount = 0;
    double ratio = 0;

    void fields(auto& field)
    {
        field("amount", amount);
        field("ratio", ratio);
    }
};

/// One game's entry in the `options` of a sign-in answer.
struct GameOptions {
    GameId gameId{};
    std::vector<Money> bets;
    std::vector<TakeRatio> takeRatios;
    std::optional<Money> minNormalBet;
    std::optional<Money> minVipBet;
    base::Json normalRoomRequirement;
    base::Json vipRoomRequirement;
    std::vector<Money> beginnerBet;
    std::vector<Money> amateurBet;
    std::vector<Money> professtionalBet;
    std::vector<Money> masterBet;

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("bets", bets);
        field("takeRatios", takeRatios);
        field("minNormalBet", minNormalBet);
        field("minVipBet", minVipBet);
        field("normalRoomRequirement", normalRoomRequirement);
        field("vipRoomRequirement", vipRoomRequirement);
        field("beginnerBet", beginnerBet);
        field("amateurBet", amateurBet);
        field("professtionalBet", professtionalBet);
        field("masterBet", masterBet);
    }
};

/// One game's entry in the `settings` of the environment.
struct GameTimes {
    GameId gameId{};
    std::vector<std::chrono::seconds> time;
    std::optional<int> maxSetNumber;  ///< The most games in one match.

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("time", time);
        field("maxSetNumber", maxSetNumber);
    }
};

/// What the client keeps of one game's options and times. The stake lists are spelt differently from the wire's.
struct GameSettings {
    std::vector<Money> bet;
    std::vector<std::chrono::seconds> time;
    std::vector<TakeRatio> takeRatios;
    std::optional<Money> minNormalBet;
    std::optional<Money> minVipBet;
    base::Json normalRoomRequirement;
    base::Json vipRoomRequirement;
    std::vector<Money> beginerBet;
    std::vector<Money> amatuerBet;
    std::vector<Money> professionalBet;
    std::vector<Money> masterBet;
    std::optional<int> maxSetNumber;
    base::Json others;

    void fields(auto& field)
    {
        field("bet", bet);
        field("time", time);
        field("takeRatios", takeRatios);
        field("minNormalBet", minNormalBet);
        field("minVipBet", minVipBet);
        field("normalRoomRequirement", normalRoomRequirement);
        field("vipRoomRequirement", vipRoomRequirement);
        field("beginerBet", beginerBet);
        field("amatuerBet", amatuerBet);
        field("professionalBet", professionalBet);
        field("masterBet", masterBet);
        field("maxSetNumber", maxSetNumber);
        field.unknown(others);
    }
};

}  // namespace protocol
