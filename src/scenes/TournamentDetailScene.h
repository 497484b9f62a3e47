#pragma once

#include "core/TournamentDetailState.h"
#include "scenes/ThreeViewScene.h"

namespace scenes {

/// One tournament: its name, its rules, who registered, and the buttons to register or withdraw. While it waits to
/// start it is asked for again every few seconds.
class TournamentDetailScene : public ThreeViewScene {
private:
    void createScene() override;
    void enterScene() override;
    void exitScene() override;
    void serverCallback(const ServerMessage& message) override;
    void connectedToServerEvent() override { askAgain(); }
    void applicationResume() override { askAgain(); }

    void takeDetail(const ServerMessage& message);
    void takeRegistration(const ServerMessage& message);
    void takeCancellation(const ServerMessage& message);
    void renderMainContent();
    void renderInformationTab(Group& tab);
    void renderList(Group& tab, double top);
    void confirmRegistration();
    void confirmCancellation();
    void getTournamentDetail();
    void askAgain();
    void send(protocol::Type type);
    void goBack();

    std::optional<TournamentUtil::DetailState> state_;
    Group* content_ = nullptr;
    engine::Timer poll_;
};

}  // namespace scenes
