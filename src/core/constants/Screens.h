/*
 * Gives each screen's registered name a constant, so that code which registers a screen and code
 * which opens it can share one spelling. The names are plain C strings: `==` between two of them
 * compares addresses, so compare them as std::string_view when the text matters.
 */
#pragma once

/// The names under which screens are registered with the scene manager.
namespace Constants {

inline constexpr const char* SCR_SPLASH = "scenes.SplashScene";
inline constexpr const char* SCR_LOGIN = "scenes.LoginScene";
inline constexpr const char* SCR_REGISTER = "scenes.RegisterScene";
// The text is not always the constant's name in another form: here "GAME" is dropped, and the
// tournament details below are "TournamentDetailScene". Look a screen up by its constant.
inline constexpr const char* SCR_GAME_CATEGORY = "scenes.CategoryScene";
inline constexpr const char* SCR_TOURNAMENT_LOBBY = "scenes.TournamentLobbyScene";
inline constexpr const char* SCR_TOURNAMENT_DETAILS = "scenes.TournamentDetailScene";
// The two board games have parallel sets of lobby, host, guest and viewer screens, told apart by
// the middle part of the name. Only this one has history screens here.
inline constexpr const char* SCR_CHINESE_CHESS_LOBBY = "scenes.chinese_chess.LobbyScene";
inline constexpr const char* SCR_CHINESE_CHESS_HOST = "scenes.chinese_chess.HostScene";
inline constexpr const char* SCR_CHINESE_CHESS_GUEST = "scenes.chinese_chess.GuestScene";
inline constexpr const char* SCR_CHINESE_CHESS_VIEWER = "scenes.chinese_chess.ViewerScene";
inline constexpr const char* SCR_CHINESE_CHESS_HISTORY_INFO = "scenes.chinese_chess.HistoryInfoScene";
inline constexpr const char* SCR_CHINESE_CHESS_HISTORY_DETAILS = "scenes.chinese_chess.HistoryDetailsScene";
// The constants say GOMOKU where the registered names say "caro"; both mean the same board game.
inline constexpr const char* SCR_GOMOKU_LOBBY = "scenes.caro.LobbyScene";
inline constexpr const char* SCR_GOMOKU_HOST = "scenes.caro.HostScene";
inline constexpr const char* SCR_GOMOKU_GUEST = "scenes.caro.GuestScene";
inline constexpr const char* SCR_GOMOKU_VIEWER = "scenes.caro.ViewerScene";
inline constexpr const char* SCR_LANGUAGE = "scenes.LanguageScene";

// Overlays.
inline constexpr const char* SCR_FOOTBALL_BETTING = "scenes.FootballBettingScence";
inline constexpr const char* SCR_FOLLOWING = "scenes.FollowingScene";
inline constexpr const char* SCR_PROFILE = "scenes.ProfileScene";
inline constexpr const char* SCR_CHAT_CHANNEL = "scenes.ChatChannelScene";
inline constexpr const char* SCR_NOTIFICATION = "scenes.NotificationScene";
inline constexpr const char* SCR_ACCOUNT_INFO = "scenes.AccountInfoScene";
inline constexpr const char* SCR_TRANSACTION = "scenes.TransactionScene";
inline constexpr const char* SCR_AVATAR = "scenes.AvatarScene";
inline constexpr const char* SCR_VIP_ACCOUNT = "scenes.VipAccountScene";
inline constexpr const char* SCR_PAYMENT = "scenes.PaymentScene";
// From here on the names carry an extra "overlay_scene" part, which the overlays above do without.
inline constexpr const char* SCR_OVERLAY_EARNING_RUBY_SUGGESTION = "scenes.overlay_scene.EarningRubySuggestionScene";
inline constexpr const char* SCR_OVERLAY_FACEBOOK_FRIEND = "scenes.overlay_scene.FacebookFriendScene";
inline constexpr const char* SCR_OVERLAY_REGISTER_TOURNAMENT =
    "scenes.overlay_scene.RegisterTournamentSuccessfullyScene";
// This name and the next do not end in "Scene".
inline constexpr const char* SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP = "scenes.overlay_scene.AchievementLevelUp";
inline constexpr const char* SCR_OVERLAY_ACHIEVEMENT_TOURNAMENT_PRIZE =
    "scenes.overlay_scene.AchievementTournamentPrize";

}  // namespace Constants
