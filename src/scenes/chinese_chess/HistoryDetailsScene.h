#pragma once

#include "scenes/BaseScene.h"
#include "views/chinese_chess/replay/ReplayControls.h"

#include <memory>

namespace views {
class LoadingDialog;
}

namespace views::chess {
class CapturedPane;
class ReplayBoard;
}  // namespace views::chess

namespace scenes {
class Panes;
}

namespace scenes::chess {

struct Replay;

/// Plays a finished game back, move by move, from the cookies' `historyItemDetail`. The screen lays out the board and
/// its controls and knows the ways back; the components of its `Replay` load, play, end and share the game.
class HistoryDetailsScene : public BaseScene {
public:
    HistoryDetailsScene();
    ~HistoryDetailsScene() override;

protected:
    void createScene() override;
    void enterScene() override;
    void exitScene() override;
    void onBackEvent() override;
    void serverCallback(const ServerMessage& message) override;
    void systemCallback(const core::Notice& notice) override;
    void connectedToServerCallback() override {}

private:
    void showGame(views::chess::ReplayGame game);
    void showNumberOfViews(const ServerMessage& message);
    void press(views::chess::ReplayControls::Control control);
    void gotoHistoryInfo();
    void exitReplay();

    protocol::Id gameId_;
    std::unique_ptr<Replay> replay_;
    Panes* panes_ = nullptr;
    views::chess::ReplayBoard* board_ = nullptr;
    views::chess::CapturedPane* captured_ = nullptr;
    views::chess::ReplayControls* controls_ = nullptr;
    Handle<Group> loadingStrip_;
    Handle<views::LoadingDialog> spinner_;
};

}  // namespace scenes::chess
