#pragma once

#include "protocol/Types.h"

// The football matches and the bets that users make against each other on them, all on the request channel.
namespace protocol {

struct FootballTournament {
    Id _id;
    std::optional<std::string> nameEN;
    std::optional<std::string> nameVn;
    std::optional<std::string> nameCN;

    void fields(auto& field)
    {
        field("_id", _id);
        field("nameEN", nameEN);
        field("nameVn", nameVn);
        field("nameCN", nameCN);
    }
};

/// A handicap or goal line, a text or a number, which is shown as it came.
std::string rateText(const base::Json& rate);

struct FootballGame {
    Id _id;
    std::string host;         ///< The home team.
    std::string guest;        ///< The away team.
    std::string kickOffTime;  ///< A server time, in UTC.
    std::optional<FootballTournament> footballTournament;
    std::optional<std::string> overTeam;  ///< The favoured team.
    base::Json finalGameRate;             ///< The line of the final-result bets.
    base::Json overUnderRate;             ///< The line of the over/under bets.
    std::int64_t countBet = 0;
    Money countMoney = 0;
    std::optional<int> hostScore;  ///< Both scores come once the result is known.
    std::optional<int> guestScore;
    bool isCanceled = false;

    void fields(auto& field)
    {
        field("_id", _id);
        field("host", host);
        field("guest", guest);
        field("kickOffTime", kickOffTime);
        field("footballTournament", footballTournament);
        field("overTeam", overTeam);
        field("finalGameRate", finalGameRate);
        field("overUnderRate", overUnderRate);
        field("countBet", countBet);
        field("countMoney", countMoney);
        field("hostScore", hostScore);
        field("guestScore", guestScore);
        field("isCanceled", isCanceled);
    }

    /// Has all that a list of matches needs.
    [[nodiscard]] bool isWhole() const
    {
        return !_id.empty() && !host.empty() && !guest.empty() && !kickOffTime.empty() && footballTournament;
    }

    [[nodiscard]] bool hasScore() const { return hostScore && guestScore; }
    [[nodiscard]] bool hasAnyScore() const { return hostScore || guestScore; }
};

/// The data of the two match lists' answers. Matches that lack what the lists need are left out.
struct FootballGames {
    std::vector<FootballGame> footballGames;

    void fields(auto& field) { field("footballGames", footballGames); }

    [[nodiscard]] std::vector<FootballGame> whole() const;
};

/// The data of a later page of finished matches; the first page goes without. Pages count from 1.
struct FootballPage {
    int pageSize = 0;
    int pageIndex = 1;

    void fields(auto& field)
    {
        field("pageSize", pageSize);
        field("pageIndex", pageIndex);
    }
};

/// The kinds of bet.
inline constexpr int finalResultBet = 1;
inline constexpr int overUnderBet = 2;

/// The picks of an over/under bet.
inline constexpr const char* overPick = "over";
inline constexpr const char* underPick = "under";

struct FootballBettor {
    std::string username;
    std::optional<std::string> avatar;

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
    }
};

struct FootballBet {
    Id _id;
    int bettingType = finalResultBet;        ///< Any kind but the first is listed with the over/under bets.
    std::optional<FootballBettor> betHost;   ///< Who made the bet.
    std::optional<FootballBettor> betGuest;  ///< Who took it.
    base::Json betGuestId;                   ///< Present once the bet is taken.
    Money money = 0;                         ///< Staked by each of the two.
    std::string hostChooseTeam;              ///< The maker's pick: a team's name, or overPick or underPick.

    void fields(auto& field)
    {
        field("_id", _id);
        field("bettingType", bettingType);
        field("betHost", betHost);
        field("betGuest", betGuest);
        field("betGuestId", betGuestId);
        field("money", money);
        field("hostChooseTeam", hostChooseTeam);
    }

    [[nodiscard]] bool isTaken() const { return !betGuestId.isNull(); }

    /// Has all that a row needs.
    [[nodiscard]] bool isWhole() const { return !_id.empty() && betHost && (!isTaken() || betGuest); }
};

/// The data of GET_LIST_BETS_OF_GAME's answer.
struct FootballBets {
    std::vector<FootballBet> footballBets;

    void fields(auto& field) { field("footballBets", footballBets); }

    [[nodiscard]] std::vector<FootballBet> whole() const;
};

/// The data of ACCEPT_FOOTBALL_BET's answer.
struct TakenFootballBet {
    std::optional<FootballBet> currentBet;

    void fields(auto& field) { field("currentBet", currentBet); }
};

/// The data of GET_LIST_BETS_OF_GAME.
struct FootballGameRequest {
    Id footballGameId;

    void fields(auto& field) { field("footballGameId", footballGameId); }
};

/// The data of ACCEPT_FOOTBALL_BET and CANCEL_FOOTBALL_BET.
struct FootballBetRequest {
    Id footballBetId;

    void fields(auto& field) { field("footballBetId", footballBetId); }
};

/// The data of ADD_FOOTBALL_BET.
struct NewFootballBet {
    Id footballGameId;
    int bettingType = finalResultBet;
    Money money = 0;
    std::string hostChooseTeam;

    void fields(auto& field)
    {
        field("footballGameId", footballGameId);
        field("bettingType", bettingType);
        field("money", money);
        field("hostChooseTeam", hostChooseTeam);
    }
};

}  // namespace protocol
