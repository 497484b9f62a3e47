#pragma once

#include "core/util/Menus.h"
#include "scenes/BaseScene.h"
#include "views/Dialog.h"

namespace views {
class TopPlayer;
}

namespace scenes {

class Panes;

/// A screen whose content slides aside to uncover the top players on the left and the settings on the right. Drags
/// from the edges work above any control, so a screen forwards no touches.
class ThreeViewScene : public BaseScene {
protected:
    /// Builds the panes with `addLeftGroup` and `addRightGroup`. A screen then adds its content to `mainGroup`.
    void createScene() override;
    void overlayEnded() override;

    /// Handles the answers about the profile and the top players.
    void serverCallback(const ServerMessage& message) override;

    /// The view that slides.
    [[nodiscard]] Group& mainGroup() const;
    [[nodiscard]] Position getCurrentPosition() const;
    [[nodiscard]] bool isCentered() const { return getCurrentPosition() == POSITION_CENTER; }

    [[nodiscard]] bool isShowingLeft() const { return leftViewGroup().isVisible(); }
    [[nodiscard]] bool isShowingRight() const { return rightViewGroup().isVisible(); }

    void swipeToPosition(Position position);
    virtual void showLeftView();
    virtual void showMainView();
    virtual void showRightView();

    /// What the menu key does: opens the settings from the centre, and closes them.
    void toggleRightView();

    /// Lays a faint haze over the three views.
    virtual void renderTransparent();

    /// Adds the handles at both edges that tell of the panes, and returns the right one.
    DisplayObject& renderSwipeIcon();

    /// Each builds its pane anew: by default the top players and the settings. A screen with panes of its own fills
    /// these two groups, whose origins are the panes' top left corners.
    virtual void addLeftGroup();
    virtual void addRightGroup();
    [[nodiscard]] Group& leftViewGroup() const;
    [[nodiscard]] Group& rightViewGroup() const;

    virtual void onLeftViewDisplayed() { getTopRubyPlayers(); }
    virtual void getTopRubyPlayers();

    [[nodiscard]] virtual Util::MenuGroup getRightViewSystemData() const;
    [[nodiscard]] virtual Util::MenuGroup getRightViewFixturesData() const;
    virtual void gotoHistoryInfoGame();

    /// The screen to come back to from the history and from football betting.
    void setSceneID(std::string name) { sceneId_ = std::move(name); }

    /// The user has chosen a language and its texts are loaded. By default the home screen opens; a screen that stays
    /// calls `relabelPanes` and relabels its own content.
    virtual void languageChanged() { gotoCategory(); }
    void relabelPanes();

    /// Shows a dialog above the whole screen, in the place of the one that is open.
    template <class T, class... Args>
    T& openDialog(Args&&... args)
    {
        closeDialog();
        T& opened = group().add<T>(std::forward<Args>(args)...);
        dialog_ = opened;
        return opened;
    }

    [[nodiscard]] bool isDialogActive() const { return static_cast<bool>(dialog_); }
    void closeDialog();

    /// From the user's consent until the sign-in screen opens. Ending the app meanwhile would leave the token valid.
    [[nodiscard]] bool isLoggingOut() const { return logoutTimeout_.isActive(); }

    void changePassword();
    void createExperienceDialog();

    void showLoadingIndicator();
    void hideLoadingIndicator() { loadingIndicator_.remove(); }

    /// Asks for the user's profile until it comes. `profileArrived` follows every answer, whoever asked.
    void pollProfile();
    virtual void profileArrived() {}

private:
    void defaultRightViewListener(Util::MenuRow row);
    void createChooseLanguage();
    void createLogoutDialog();
    void logout();
    void setScreenHistory() const;
    void updateProfileCallback(const ServerMessage& message);

    Panes* panes_ = nullptr;
    Handle<TopPlayer> leftViewTopPlayer_;
    Handle<Dialog> dialog_;
    Handle<Dialog> passwordDialog_;
    Handle<DisplayObject> loadingIndicator_;
    std::optional<std::string> sceneId_;
    engine::Timer timergetProfile_;
    engine::Timer logoutTimeout_;
};

}  // namespace scenes
