#pragma once

#include "scenes/ThreeViewScene.h"
#include "scenes/home/HomeFeed.h"

namespace views {
class HomeHint;
class RoomEntries;
}  // namespace views

namespace scenes {

/// The home screen, where the user chooses a Chinese chess room that suits their level, or the tournaments.
class CategoryScene : public ThreeViewScene {
private:
    void createScene() override;
    void enterScene() override;
    void serverCallback(const ServerMessage& message) override;
    void connectedToServerCallback() override {}
    void onBackEvent() override;
    void onMenuEvent() override;

    void profileArrived() override;
    void languageChanged() override;
    [[nodiscard]] Util::MenuGroup getRightViewFixturesData() const override;
    void gotoLobby() override;
    void gotoTournamentLobby() override;
    void gotoHistoryInfoGame() override;

    void addBackground();
    void addEntries();
    void addSideButtons();
    void showFirstRunHint();
    void showTopPlayers();
    void showAboutPanel();
    void updateSiderAndButton(bool visible);
    void moveMainView(double x);
    void checkLockRoom();
    void finishLoading();

    void choose(int roomType);
    void showDialogBuyKey();
    void joinCorrectRoomType();
    static void checkValidJoinRoomType(int roomType);
    static void joinGame(protocol::GameId game);
    static void leaveGame();

    HomeFeed feed_;
    RoomEntries* entries_ = nullptr;
    DisplayObject* homeSettingBtn_ = nullptr;
    DisplayObject* rightSlider_ = nullptr;
    Handle<Dialog> dialogLoading_;
    Handle<HomeHint> introduceGroup_;
    bool isToplistLoaded_ = false;

    /// Since the screen was entered. Later profiles, which follow the user's changes, gate nothing.
    bool isProfileLoaded_ = false;
};

}  // namespace scenes
