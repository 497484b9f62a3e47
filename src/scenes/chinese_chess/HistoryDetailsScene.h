#pragma once

#include "scenes/BaseScene.h"
#include "views/chinese_chess/replay/ReplayControls.h"

namespace views {
class LoadingDialog;
class ResultPopupHistory;
}  // namespace views

namespace views::chess {
class CapturedPane;
class MoveList;
class ReplayBoard;
class ReplayPlayers;
}  // namespace views::chess

namespace scenes {
class Panes;
}

namespace scenes::chess {

/// Plays a finished game back, move by move, from the cookies' `historyItemDetail`.
class HistoryDetailsScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override;
    void exitScene() override;
    void onBackEvent() override;
    void serverCallback(const ServerMessage& message) override;
    void systemCallback(const core::Notice& notice) override;
    void connectedToServerCallback() override {}

private:
    void getDetailsHistory();
    void fetchStepFile(const std::string& dataUrl);
    void initDataDetailsScene(const std::vector<protocol::chess::HistoryStep>& steps);
    void showErrorDialog();
    void showNumberOfViews(const ServerMessage& message);

    void press(views::chess::ReplayControls::Control control);
    void controlHistoryChess();
    void goToStep(int step);
    void autoPlayTick();
    void stopAutoPlay();
    void toggleMoveList();
    void showResult();

    void getDataForShareFB();
    void share(const std::string& imagePath);
    void gotoHistoryInfo();
    void exitReplay();

    protocol::Id gameId_;
    std::optional<views::chess::ReplayGame> game_;
    int currentStep_ = 1;
    bool isAutoPlaying_ = false;
    bool restartOnPlay_ = false;

    Panes* panes_ = nullptr;
    views::chess::ReplayBoard* board_ = nullptr;
    views::chess::CapturedPane* captured_ = nullptr;
    views::chess::MoveList* moves_ = nullptr;
    views::chess::ReplayControls* controls_ = nullptr;
    views::chess::ReplayPlayers* players_ = nullptr;
    Handle<Group> loadingStrip_;
    Handle<Group> shareWait_;
    Handle<views::LoadingDialog> spinner_;
    Handle<views::ResultPopupHistory> result_;
    engine::Timer autoPlay_;
    engine::Timer resultTimer_;
    engine::Timer tapCheck_;
    base::Lifetime download_;
};

}  // namespace scenes::chess
