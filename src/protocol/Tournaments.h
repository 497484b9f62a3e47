#pragma once

#include "protocol/TournamentRef.h"

namespace protocol {

/// A tournament's name in each language; `name` stands for the languages that have none.
struct TournamentNames {
    std::string name;
    std::optional<std::string> nameVN;
    std::optional<std::string> nameEN;
    std::optional<std::string> nameCN;

    void fields(auto& field)
    {
        field("name", name);
        field("nameVN", nameVN);
        field("nameEN", nameEN);
        field("nameCN", nameCN);
    }
};

/// One prize of a tournament: `quantity` winners get `money` each.
struct Award {
    int quantity = 0;
    Money money = 0;
    std::optional<Bilingual> extraBonus;
    base::Json others;

    void fields(auto& field)
    {
        field("quantity", quantity);
        field("money", money);
        field("extraBonus", extraBonus);
        field.unknown(others);
    }
};

/// A tournament as the list shows it. It is kept whole as the one the user chose.
struct TournamentSummary {
    Id id;
    TournamentNames names;
    std::string organizer;
    int status = 0;                            ///< A TournamentStatus, though the server may send others.
    std::optional<std::string> beginningTime;  ///< ISO 8601, in UTC.
    int gameType = 0;                          ///< A GameType.
    std::vector<Award> awards;
    base::Json others;

    void fields(auto& field)
    {
        field("_id", id);
        field("name", names.name);
        field("nameVN", names.nameVN);
        field("nameEN", names.nameEN);
        field("nameCN", names.nameCN);
        field("organizer", organizer);
        field("status", status);
        field("beginningTime", beginningTime);
        field("gameType", gameType);
        field("awards", awards);
        field.unknown(others);
    }
};

/// The data of a GET_TOURNAMENTS answer.
struct TournamentList {
    std::optional<std::vector<TournamentSummary>> waiting;
    std::optional<std::vector<TournamentSummary>> inProgress;
    std::optional<std::vector<TournamentSummary>> finished;

    void fields(auto& field)
    {
        field("waiting", waiting);
        field("inProgress", inProgress);
        field("finished", finished);
    }
};

/// Who a standings row is about.
struct StandingUser {
    std::string avatar;
    std::optional<int> chineseChessLevel;
    base::Json others;

    void fields(auto& field)
    {
        field("avatar", avatar);
        field("chineseChessLevel", chineseChessLevel);
        field.unknown(others);
    }
};

/// Someone registered for a tournament.
struct Registrant {
    std::string username;
    std::string avatar;
    std::optional<int> chineseChessLevel;

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
        field("chineseChessLevel", chineseChessLevel);
    }
};

/// The data of the requests about one tournament.
struct TournamentRequest {
    Id tournamentId;

    void fields(auto& field) { field("tournamentId", tournamentId); }
};

/// A player's row in the standings after a round.
struct Standing {
    std::string username;
    StandingUser user;
    double score = 0;
    double buchholz = 0;
    double accummulatePoints = 0;
    int totalWhiteColor = 0;  ///< Games played second.
    int totalWhiteWin = 0;
    std::vector<std::optional<std::string>> colors;  ///< "white", "black" or another word, a round each.
    base::Json others;

    void fields(auto& field)
    {
        field("username", username);
        field("user", user);
        field("score", score);
        field("buchholz", buchholz);
        field("accummulatePoints", accummulatePoints);
        field("totalWhiteColor", totalWhiteColor);
        field("totalWhiteWin", totalWhiteWin);
        field("colors", colors);
        field.unknown(others);
    }
};

}  // namespace protocol
