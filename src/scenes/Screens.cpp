/*
 * Binds the screens and overlays to the names by which the rest of the client opens them.
 * TableJoin, for example, passes a name from chessRoomFor to gotoScene and needs no screen's
 * header. A new screen needs its header, a name and a line in the group where it belongs.
 */
#include "scenes/Screens.h"

#include "core/constants/Screens.h"
#include "engine/SceneManager.h"
#include "scenes/AccountInfoScene.h"
#include "scenes/AvatarScene.h"
#include "scenes/CategoryScene.h"
#include "scenes/ChatChannelScene.h"
#include "scenes/EarningRubySuggestionScene.h"
#include "scenes/FacebookFriendScene.h"
#include "scenes/FollowingScene.h"
#include "scenes/FootballBettingScence.h"
#include "scenes/LanguageScene.h"
#include "scenes/LoginScene.h"
#include "scenes/NotificationScene.h"
#include "scenes/PaymentScene.h"
#include "scenes/ProfileScene.h"
#include "scenes/RegisterScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TestScene.h"
#include "scenes/TournamentDetailScene.h"
#include "scenes/TournamentLobbyScene.h"
#include "scenes/TransactionScene.h"
#include "scenes/VipAccountScene.h"
#include "scenes/caro/GameScene.h"
#include "scenes/caro/LobbyScene.h"
#include "scenes/chinese_chess/GuestScene.h"
#include "scenes/chinese_chess/HistoryDetailsScene.h"
#include "scenes/chinese_chess/HistoryInfoScene.h"
#include "scenes/chinese_chess/HostScene.h"
#include "scenes/chinese_chess/LobbyScene.h"
#include "scenes/chinese_chess/ViewerScene.h"
#include "scenes/overlay_scene/SharingOverlay.h"

namespace scenes {

using namespace Constants;

void registerScreens(engine::SceneManager& scenes)
{
    // Starting and signing in
    scenes.add<SplashScene>(SCR_SPLASH);
    scenes.add<LoginScene>(SCR_LOGIN);
    scenes.add<RegisterScene>(SCR_REGISTER);
    scenes.add<LanguageScene>(SCR_LANGUAGE);

    // Home and accounts
    scenes.add<CategoryScene>(SCR_GAME_CATEGORY);
    scenes.add<AccountInfoScene>(SCR_ACCOUNT_INFO);
    scenes.add<AvatarScene>(SCR_AVATAR);
    scenes.add<ProfileScene>(SCR_PROFILE);

    // Chinese chess
    scenes.add<chess::LobbyScene>(SCR_CHINESE_CHESS_LOBBY);
    // SCR_TEST is declared beside its class in TestScene.h.
    scenes.add<TestScene>(SCR_TEST);
    // The host, guest and viewer names are the ones that chessRoomFor returns for the three roles.
    // A room moved to another name must be changed there too.
    scenes.add<chess::HostScene>(SCR_CHINESE_CHESS_HOST);
    scenes.add<chess::GuestScene>(SCR_CHINESE_CHESS_GUEST);
    scenes.add<chess::ViewerScene>(SCR_CHINESE_CHESS_VIEWER);
    // ThreeViewScene::gotoHistoryInfoGame fades to this name from the History row of its menu.
    scenes.add<chess::HistoryInfoScene>(SCR_CHINESE_CHESS_HISTORY_INFO);
    scenes.add<chess::HistoryDetailsScene>(SCR_CHINESE_CHESS_HISTORY_DETAILS);

    // Caro
    scenes.add<caro::LobbyScene>(SCR_GOMOKU_LOBBY);
    scenes.add<caro::HostScene>(SCR_GOMOKU_HOST);
    scenes.add<caro::GuestScene>(SCR_GOMOKU_GUEST);
    scenes.add<caro::ViewerScene>(SCR_GOMOKU_VIEWER);

    // Tournaments
    scenes.add<TournamentLobbyScene>(SCR_TOURNAMENT_LOBBY);
    scenes.add<TournamentDetailScene>(SCR_TOURNAMENT_DETAILS);
    // These three live in overlay_scene, and are registered in the same way as full screens.
    scenes.add<overlay_scene::RegisterTournamentSuccessfullyScene>(SCR_OVERLAY_REGISTER_TOURNAMENT);
    scenes.add<overlay_scene::AchievementLevelUp>(SCR_OVERLAY_ACHIEVEMENT_LEVEL_UP);
    scenes.add<overlay_scene::AchievementTournamentPrize>(SCR_OVERLAY_ACHIEVEMENT_TOURNAMENT_PRIZE);

    // Ruby and VIP
    scenes.add<PaymentScene>(SCR_PAYMENT);
    scenes.add<VipAccountScene>(SCR_VIP_ACCOUNT);
    scenes.add<TransactionScene>(SCR_TRANSACTION);
    // This overlay and the next are classes of scenes itself. Only their names mark them as
    // overlays.
    scenes.add<EarningRubySuggestionScene>(SCR_OVERLAY_EARNING_RUBY_SUGGESTION);
    scenes.add<FacebookFriendScene>(SCR_OVERLAY_FACEBOOK_FRIEND);

    // Chat, notifications and betting
    scenes.add<FollowingScene>(SCR_FOLLOWING);
    scenes.add<ChatChannelScene>(SCR_CHAT_CHANNEL);
    scenes.add<NotificationScene>(SCR_NOTIFICATION);
    scenes.add<FootballBettingScence>(SCR_FOOTBALL_BETTING);
}

}  // namespace scenes
