#pragma once

#include "scenes/ThreeViewScene.h"
#include "scenes/chinese_chess/lobby/Seating.h"

namespace scenes::chess {

class TableBrowser;

/// The tables of the room that the user chose on the home screen, to join, to watch or to add one to.
class LobbyScene : public ThreeViewScene {
private:
    void createScene() override;
    void enterScene() override;
    void exitScene() override;
    void serverCallback(const ServerMessage& message) override;
    void cannotConnectToServerCallback() override;
    void applicationResume() override;
    void onBackEvent() override;
    void onMenuEvent() override { toggleRightView(); }

    void showMainView() override;
    void renderTransparent() override {}
    void getTopRubyPlayers() override;
    [[nodiscard]] Util::MenuGroup getRightViewSystemData() const override;
    void languageChanged() override;
    void gotoHistoryInfoGame() override;

    void addBrowser();
    void followSeating();

    /// True when a pane was open.
    bool closesPane();

    void touchOnGameItem(const protocol::chess::TableSummary& table);
    void showCreateChineseChessDialog();
    void goBack();

    /// Replaces a way out that was taken before: a seat, which the server then keeps, comes before going home.
    void leave(std::function<void()> open);

    Seating seating_;
    TableBrowser* browser_ = nullptr;
    Handle<Dialog> createChineseChessDialog_;
    Handle<Dialog> textFieldPopup_;
    engine::Timer departure_;
    bool isLeaving_ = false;
};

}  // namespace scenes::chess
