#pragma once

#include "protocol/chess/MoveRecord.h"

#include <optional>
#include <string>
#include <vector>

// Finished games: the list of a user's games, and the steps of one of them.
namespace protocol::chess {

/// A player as a finished game remembers him.
struct PlayerSummary {
    std::string username;
    std::string avatar;
    Money money = 0;
    int chineseChessLevel = 0;

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
        field("money", money);
        field("chineseChessLevel", chineseChessLevel);
    }

    bool operator==(const PlayerSummary&) const = default;
};

/// A piece that a finished game lost.
struct CapturedPawn {
    int code = 0;
    int player = 0;          ///< Its owner's seat.
    bool indicator = false;  ///< It was face-down when it was taken.

    void fields(auto& field)
    {
        field("code", code);
        field("player", player);
        field("indicator", indicator);
    }

    bool operator==(const CapturedPawn&) const = default;
};

struct Loser {
    std::string username;
    int loseReason = 0;  ///< Of GAME_DATA.

    void fields(auto& field)
    {
        field("username", username);
        field("loseReason", loseReason);
    }

    bool operator==(const Loser&) const = default;
};

/// One step of a finished game. The first holds the start, the last the loser, and each between them one move and
/// the position after it, in the host's rows and columns.
struct HistoryStep {
    /// Eleven rows, of which row 0 is empty, of nine columns after an empty one: a pawn or null. It stays as it came
    /// until the replay has checked it.
    std::optional<base::Json> pawnSnapshot;
    std::optional<std::vector<CapturedPawn>> deletedPawnSnapshot;  ///< Every capture so far.
    std::optional<MoveRecord> lastMove;
    std::optional<std::string> createdAt;
    std::optional<std::string> startAt;
    std::optional<PlayerSummary> player1;  ///< The host.
    std::optional<PlayerSummary> player2;
    int player1RemainingTime = 0;  ///< In seconds.
    int player2RemainingTime = 0;
    std::optional<Loser> loser;

    void fields(auto& field)
    {
        field("pawnSnapshot", pawnSnapshot);
        field("deletedPawnSnapshot", deletedPawnSnapshot);
        field("lastMove", lastMove);
        field("createdAt", createdAt);
        field("startAt", startAt);
        field("player1", player1);
        field("player2", player2);
        field("player1RemainingTime", player1RemainingTime);
        field("player2RemainingTime", player2RemainingTime);
        field("loser", loser);
    }
};

/// The data of GET_STEPS_OF_OLD_CHINESE_CHESS_GAME and GET_INFO_OF_OLD_CHINESE_CHESS_GAME.
struct OldGameRequest {
    Id gameId;
    std::optional<bool> isFirstView;

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("isFirstView", isFirstView);
    }
};

/// Steps inline when `responseType` is "json"; else a file at `dataUrl` on the web host.
struct StepsAnswer {
    std::optional<std::string> responseType;
    std::optional<std::vector<HistoryStep>> steps;
    std::optional<std::string> dataUrl;

    void fields(auto& field)
    {
        field("responseType", responseType);
        field("steps", steps);
        field("dataUrl", dataUrl);
    }
};

struct GameInfo {
    std::optional<int> numberOfViews;

    void fields(auto& field) { field("numberOfViews", numberOfViews); }
};

/// The data of SHARE_OLD_GAME.
struct OldGameSharing {
    Id gameId;
    std::string player1Username;
    int player1ChineseChessLevel = 0;
    std::string player1Avatar;
    std::string player2Username;
    int player2ChineseChessLevel = 0;
    std::string player2Avatar;

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("player1Username", player1Username);
        field("player1ChineseChessLevel", player1ChineseChessLevel);
        field("player1Avatar", player1Avatar);
        field("player2Username", player2Username);
        field("player2ChineseChessLevel", player2ChineseChessLevel);
        field("player2Avatar", player2Avatar);
    }
};

/// A finished game in a user's list. The list hands it whole to the replay.
struct HistoryGame {
    Id gameId;
    std::string startAt;
    std::string winnerUsername;
    std::string loserUsername;
    int winnerChineseChessLevel = 0;
    int loserChineseChessLevel = 0;
    double time = 0;  ///< In seconds.
    Money bet = 0;
    bool isMystery = false;
    base::Json others;

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("startAt", startAt);
        field("winnerUsername", winnerUsername);
        field("loserUsername", loserUsername);
        field("winnerChineseChessLevel", winnerChineseChessLevel);
        field("loserChineseChessLevel", loserChineseChessLevel);
        field("time", time);
        field("bet", bet);
        field("isMystery", isMystery);
        field.unknown(others);
    }
};

/// The data of GET_LIST_OF_OLD_CHINESE_CHESS_GAMES.
struct HistoryPageRequest {
    std::string username;
    int pageIndex = 1;
    int pageSize = 15;
    int tab = 1;

    void fields(auto& field)
    {
        field("username", username);
        field("pageIndex", pageIndex);
        field("pageSize", pageSize);
        field("tab", tab);
    }
};

struct HistoryPage {
    std::optional<std::vector<HistoryGame>> games;  ///< Empty past the last page.
    int tab = 1;

    void fields(auto& field)
    {
        field("games", games);
        field("tab", tab);
    }
};

/// The data of SEARCH_USERNAME.
struct NameSearch {
    std::string keyword;

    void fields(auto& field) { field("keyword", keyword); }
};

struct NameSearchAnswer {
    std::optional<std::vector<std::string>> searchResult;

    void fields(auto& field) { field("searchResult", searchResult); }
};

}  // namespace protocol::chess
