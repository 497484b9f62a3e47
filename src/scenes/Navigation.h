#pragma once

#include "engine/SceneManager.h"
#include "protocol/Role.h"
#include "scenes/Params.h"

namespace core {
struct ProfileTarget;
}

namespace protocol {
struct Conversation;
}

namespace scenes {

using engine::Effect;

/// The ways in which screens open each other. Each fixes its target, its transition and what the target is given.
class Navigation {
public:
    virtual ~Navigation() = default;

    // Full screens.

    /// Tells the new screen which one it was opened from.
    void gotoScene(std::string_view name, engine::SceneOptions options, InitialParams given = {});
    virtual void gotoLogin();
    virtual void gotoCategory();
    virtual void gotoLobby();

    /// Slides the lobby in; without a table, by way of the home screen.
    void goToGameId(const std::optional<protocol::Id>& tableId);

    virtual void gotoHistory(const std::string& username);
    virtual void gotoHistoryDetails();
    virtual void gotoTournamentLobby();

    /// Shows `selectedTournament` of the cookies.
    virtual void goToTournament();

    /// Goes to `previousScence` of the cookies, if there is one.
    virtual void gotoPreviousScene();

    /// Asks to join a Chinese chess table; see TableJoin.
    virtual void gotoGameScene(const protocol::Id& tableId, std::optional<int> roomType,
                               protocol::Role role = protocol::Role::Viewer);

    // Overlays.

    virtual void gotoProfile(const core::ProfileTarget& user);
    virtual void gotoChatChannel(const protocol::Conversation& conversation);
    virtual void gotoFollowing();
    virtual void gotoFootballBetting();
    virtual void showNotificationDialog();
    virtual void showAccountInfoDialog(AccountInfoParams params = {});
    virtual void showTransactionDialog();
    virtual void showAvatarDialog();
    virtual void showVipAccountDialog(BackParams params = {});
    virtual void showPaymentDialog(BackParams params = {});
    virtual void showTournamentInfoSharingDialog(SharingParams params);
    virtual void showAchievementLevelUp(SharingParams params);
    virtual void showAchievementTournamentPrize(SharingParams params);
    virtual void showEarningRubyDialog(SharingParams params);
    virtual void showFacebookFriendDialog(FacebookFriendParams params);
    void hideOverlay(Effect effect = Effect::ZoomOutIn, engine::Duration time = 100ms);
    void hideProfile() { hideOverlay(); }
    void hideFollowing() { hideOverlay(); }

protected:
    /// What this screen was opened with; the screens that it opens are told.
    InitialParams initialParams_;
};

/// The engine's scene manager, for a change that only one screen makes.
[[nodiscard]] engine::SceneManager& sceneManager();

/// Cross-fades to a screen, which is not told where it was opened from.
void fadeTo(std::string_view screen);

}  // namespace scenes
