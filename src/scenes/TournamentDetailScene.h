#pragma once

#include "scenes/ThreeViewScene.h"

#include <memory>

namespace scenes::tournament {
struct Page;
}

namespace scenes {

/// One tournament: its information and registration, its rounds with their pairings, the standings and the
/// participants in the side panes, and a countdown or the podium above. While it waits to start it is asked for again
/// every few seconds. Its state decides; the views only draw. The screen keeps the page in step with the tournament's
/// detail and draws the panes; the components of its `Page` do the rest.
class TournamentDetailScene : public ThreeViewScene {
public:
    TournamentDetailScene();
    ~TournamentDetailScene() override;

private:
    void createScene() override;
    void enterScene() override;
    void exitScene() override;
    void serverCallback(const ServerMessage& message) override;
    void connectedToServerEvent() override { askAgain(); }
    void applicationResume() override { askAgain(); }
    void addLeftGroup() override;
    void addRightGroup() override;
    void onLeftViewDisplayed() override {}

    void takeDetail(const ServerMessage& message);
    void takeRound(const ServerMessage& message);
    void takeRanking(const ServerMessage& message);
    void renderAll();
    void askAgain();
    void goBack();

    std::unique_ptr<tournament::Page> page_;
    engine::Timer poll_;
};

}  // namespace scenes
