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
    std::optional<int> rank;
    base::Json others;

    void fields(auto& field)
    {
        field("rank", rank);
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
        names.fields(field);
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

/// A round's clock, as the server saw it when it made the record.
struct TournamentRound {
    int status = 0;  ///< A TournamentRoundStatus.
    std::optional<std::string> beginningTime;
    std::optional<std::string> plannedEndTime;
    std::optional<std::string> currentTimeFromServer;
    std::optional<double> totalWaitingTimeInSeconds;
    base::Json others;

    void fields(auto& field)
    {
        field("status", status);
        field("beginningTime", beginningTime);
        field("plannedEndTime", plannedEndTime);
        field("currentTimeFromServer", currentTimeFromServer);
        field("totalWaitingTimeInSeconds", totalWaitingTimeInSeconds);
        field.unknown(others);
    }
};

/// One side of a pairing.
struct MatchPlayer {
    std::string username;
    std::string avatar;

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
    }
};

/// Two players of a round, or one with a bye when there is no second.
struct TournamentMatch {
    Id id;
    int roundIndex = 0;
    std::string firstPlayerUsername;
    std::string secondPlayerUsername;
    std::optional<MatchPlayer> firstPlayer;
    std::optional<MatchPlayer> secondPlayer;
    std::optional<double> firstPlayerScore;
    std::optional<double> secondPlayerScore;
    int status = 0;             ///< A TournamentMatchStatus.
    std::optional<int> result;  ///< A TournamentMatchResult; absent while undecided.
    std::optional<std::string> winnerUsername;
    std::optional<int> loseReason;
    bool isFirstPlayerOnline = false;
    bool isSecondPlayerOnline = false;
    Id chineseChessGameId;
    Id chineseChessTableId;
    base::Json others;

    void fields(auto& field)
    {
        field("_id", id);
        field("roundIndex", roundIndex);
        field("firstPlayerUsername", firstPlayerUsername);
        field("secondPlayerUsername", secondPlayerUsername);
        field("firstPlayer", firstPlayer);
        field("secondPlayer", secondPlayer);
        field("firstPlayerScore", firstPlayerScore);
        field("secondPlayerScore", secondPlayerScore);
        field("status", status);
        field("result", result);
        field("winnerUsername", winnerUsername);
        field("loseReason", loseReason);
        field("isFirstPlayerOnline", isFirstPlayerOnline);
        field("isSecondPlayerOnline", isSecondPlayerOnline);
        field("chineseChessGameId", chineseChessGameId);
        field("chineseChessTableId", chineseChessTableId);
        field.unknown(others);
    }
};

/// A tournament as its own page shows it: the data of a GET_TOURNAMENT_DETAIL answer.
struct TournamentDetail {
    Id id;
    TournamentNames names;
    int status = 0;  ///< A TournamentStatus.
    int gameType = 0;
    std::optional<std::string> beginningTime;
    int totalRound = 0;
    std::optional<int> currentRoundIndex;
    std::vector<Registrant> registers;
    int minRegister = 0;
    int maxRegister = 0;
    Money registeringFee = 0;
    double cancelRegisteringFee = 0;
    std::vector<Award> awards;
    std::optional<Bilingual> note;
    double roundTime = 0;  ///< Seconds.
    std::vector<Standing> latestRanks;
    std::optional<std::vector<TournamentRound>> listRounds;
    std::optional<std::vector<TournamentMatch>> currentMatches;
    std::optional<std::string> conversationId;
    base::Json others;

    void fields(auto& field)
    {
        field("_id", id);
        names.fields(field);
        field("status", status);
        field("gameType", gameType);
        field("beginningTime", beginningTime);
        field("totalRound", totalRound);
        field("currentRoundIndex", currentRoundIndex);
        field("registers", registers);
        field("minRegister", minRegister);
        field("maxRegister", maxRegister);
        field("registeringFee", registeringFee);
        field("cancelRegisteringFee", cancelRegisteringFee);
        field("awards", awards);
        field("note", note);
        field("roundTime", roundTime);
        field("latestRanks", latestRanks);
        field("listRounds", listRounds);
        field("currentMatches", currentMatches);
        field("conversationId", conversationId);
        field.unknown(others);
    }
};

/// The data of a GET_TOURNAMENT_ROUND_DETAIL answer.
struct RoundDetail {
    int roundIndex = 0;
    std::optional<TournamentRound> tournamentRound;
    std::vector<TournamentMatch> matches;

    void fields(auto& field)
    {
        field("roundIndex", roundIndex);
        field("tournamentRound", tournamentRound);
        field("matches", matches);
    }
};

/// The data of a GET_TOURNAMENT_ROUND_RANKING answer.
struct RoundRanking {
    int roundIndex = 0;
    std::vector<Standing> ranks;

    void fields(auto& field)
    {
        field("roundIndex", roundIndex);
        field("ranks", ranks);
    }
};

/// The data of the requests about one round of a tournament.
struct RoundRequest {
    Id tournamentId;
    int roundIndex = 0;

    void fields(auto& field)
    {
        field("tournamentId", tournamentId);
        field("roundIndex", roundIndex);
    }
};

/// The data of JOIN_TOURNAMENT_MATCH: the pairing and its two players' names.
struct JoinMatchRequest {
    Id tournamentId;
    int roundIndex = 0;
    Id matchId;
    std::string firstPlayer;
    std::string secondPlayer;

    void fields(auto& field)
    {
        field("tournamentId", tournamentId);
        field("roundIndex", roundIndex);
        field("matchId", matchId);
        field("firstPlayer", firstPlayer);
        field("secondPlayer", secondPlayer);
    }
};

/// The data of a JOIN_TOURNAMENT_MATCH answer; the pairing names its table unless there is none to join.
struct JoinMatchAnswer {
    TournamentMatch tournamentMatch;

    void fields(auto& field) { field("tournamentMatch", tournamentMatch); }
};

}  // namespace protocol
