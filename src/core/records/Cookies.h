#pragma once

#include "core/TimeStamp.h"
#include "protocol/Conversations.h"
#include "protocol/GameSettings.h"
#include "protocol/Role.h"
#include "protocol/TournamentRef.h"

namespace core {

inline constexpr int COOKIES_VERSION = 3;

struct GameItem {
    protocol::GameId gameId{};
    int usersOnline = 0;
    int registeredUsers = 0;
    bool playable = true;
    base::Json others;

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("usersOnline", usersOnline);
        field("registeredUsers", registeredUsers);
        field("playable", playable);
        field.unknown(others);
    }
};

/// Chinese chess, then Caro.
[[nodiscard]] std::vector<GameItem> defaultGameItems();

/// The stakes and game times that hold until the server has sent its own.
[[nodiscard]] protocol::GameSettings defaultGameSettings();

struct RateApp {
    std::optional<TimeStamp> accessTime;  ///< When the wait for the next request to rate began.
    bool noThanks = false;

    void fields(auto& field)
    {
        field("accessTime", accessTime);
        field("noThanks", noThanks);
    }
};

/// The Chinese chess table that the user is joining, playing at or watching.
struct ChineseChessCookie {
    protocol::Id tableId;
    std::optional<protocol::Role> role;
    protocol::Id tryingTableId;

    /// Not among the fields: it is never stored.
    std::optional<std::string> password;

    void fields(auto& field)
    {
        field("tableId", tableId);
        field("role", role);
        field("tryingTableId", tryingTableId);
    }
};

/// The same for Caro.
struct GomokuCookie {
    protocol::Id matchId;
    std::optional<protocol::Role> role;

    void fields(auto& field)
    {
        field("matchId", matchId);
        field("role", role);
    }
};

/// The finished game that the replay shows. One that was opened from a tournament has only its identifier.
struct HistoryItem {
    protocol::Id gameId;
    std::optional<std::string> startAt;
    std::optional<std::string> winnerUsername;
    std::optional<std::string> loserUsername;
    base::Json others;

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("startAt", startAt);
        field("winnerUsername", winnerUsername);
        field("loserUsername", loserUsername);
        field.unknown(others);
    }
};

/// What the server last said, the counters behind hints and prompts, and what screens hand to one another.
struct Cookies {
    std::optional<int> version;  ///< Of this record's format. A new record has none.

    /// Kept in the credential storage. It is not among the fields, so no JSON made from this record holds it.
    std::optional<std::string> token;

    std::optional<std::string> serverVersion;
    std::optional<std::string> latestVersion;  ///< Of the client.
    std::optional<std::string> oneSignalID;    ///< The device's identifier with the push service.
    std::vector<GameItem> gameItems = defaultGameItems();
    std::map<protocol::GameId, protocol::GameSettings> gameSettings;
    std::vector<std::string> avatarList;  ///< Paths of the pictures that the user uploaded.
    bool payment = false;                 ///< Ruby may be bought by card, SMS and bank.
    base::Json paymentList;
    std::optional<bool> isActiveAdmob;
    std::optional<bool> isActiveSwitchRole;
    std::optional<bool> isBettingViewer;  ///< Side bets are off only when this is false.

    int timesPlaying = 0;
    int timesPlayingForGameScreen = 0;
    int timesNotificateVipFeature = 0;
    RateApp rateApp;
    bool isPinTopBar = true;  ///< The bars of captured pieces stay open.
    bool isFirstStarting = true;
    bool isChineseLogin = false;
    bool isGomokuLogin = false;

    protocol::GameId currentGameId{-1};
    bool isPlayingGame = false;
    ChineseChessCookie chineseChess;
    GomokuCookie gomoku;
    std::optional<std::string> previousScence;  ///< The name of the screen that "back" leads to.
    std::optional<protocol::TournamentRef> selectedTournament;
    std::optional<protocol::Conversation> selectedChatChannel;
    std::optional<HistoryItem> historyItemDetail;
    bool isCategoryGoToHistoryGame = false;
    bool isCategoryToLobby = false;
    std::optional<std::string> isProfileGoToHistoryGame;  ///< The name of the user whose history was opened.
    std::optional<std::string> currentUserProfileHistory;
    base::Json others;

    /// An empty record for a game that has none.
    [[nodiscard]] const protocol::GameSettings& settingsOf(protocol::GameId game) const;

    void fields(auto& field)
    {
        field("version", version);
        field("serverVersion", serverVersion);
        field("latestVersion", latestVersion);
        field("oneSignalID", oneSignalID);
        field("gameItems", gameItems);
        field("gameSettings", gameSettings);
        field("avatarList", avatarList);
        field("payment", payment);
        field("paymentList", paymentList);
        field("isActiveAdmob", isActiveAdmob);
        field("isActiveSwitchRole", isActiveSwitchRole);
        field("isBettingViewer", isBettingViewer);
        field("timesPlaying", timesPlaying);
        field("timesPlayingForGameScreen", timesPlayingForGameScreen);
        field("timesNotificateVipFeature", timesNotificateVipFeature);
        field("rateApp", rateApp);
        field("isPinTopBar", isPinTopBar);
        field("isFirstStarting", isFirstStarting);
        field("isChineseLogin", isChineseLogin);
        field("isGomokuLogin", isGomokuLogin);
        field("currentGameId", currentGameId);
        field("isPlayingGame", isPlayingGame);
        field("chineseChess", chineseChess);
        field("gomoku", gomoku);
        field("previousScence", previousScence);
        field("selectedTournament", selectedTournament);
        field("selectedChatChannel", selectedChatChannel);
        field("historyItemDetail", historyItemDetail);
        field("isCategoryGoToHistoryGame", isCategoryGoToHistoryGame);
        field("isCategoryToLobby", isCategoryToLobby);
        field("isProfileGoToHistoryGame", isProfileGoToHistoryGame);
        field("currentUserProfileHistory", currentUserProfileHistory);
        field.unknown(others);
    }
};

}  // namespace core
