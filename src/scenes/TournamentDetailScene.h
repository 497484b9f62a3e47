#pragma once

#include "core/TournamentDetailState.h"
#include "scenes/ThreeViewScene.h"

namespace views::tournament {
class RoundTab;
class TopPanel;
class TournamentResultDialog;
}  // namespace views::tournament

namespace scenes {

/// One tournament: its information and registration, its rounds with their pairings, the standings and the
/// participants in the side panes, and a countdown or the podium above. While it waits to start it is asked for again
/// every few seconds. Its state decides; the views only draw.
class TournamentDetailScene : public ThreeViewScene {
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
    void takeRegistration(const ServerMessage& message);
    void takeCancellation(const ServerMessage& message);
    void takeJoinedMatch(const ServerMessage& message);
    void takeSharing(const ServerMessage& message);

    void renderAll();
    void renderMainContent();
    void addTopPanel(double y);
    /// The tab bar and the user bar.
    void renderBars();
    void lightRefresh();
    void act(std::size_t pairing);
    void joinMatch(const protocol::TournamentMatch& match);
    void openReplay(const protocol::Id& gameId);
    void openResult();
    void changeTab(TournamentUtil::DetailTab tab);
    void chooseRound(int round);

    void confirmRegistration();
    void confirmCancellation();
    void getTournamentDetail();
    void askAgain();
    void send(protocol::Type type);
    void sendWithLanguage(protocol::Type type);
    void askRound(int round);
    void askRanking(int round);
    void goBack();

    std::optional<TournamentUtil::DetailState> state_;
    Group* content_ = nullptr;
    Group* bar_ = nullptr;
    Handle<views::tournament::TopPanel> topPanel_;
    Handle<views::tournament::RoundTab> roundTab_;
    Handle<views::tournament::TournamentResultDialog> result_;
    bool fadeRows_ = true;
    engine::Timer poll_;
};

}  // namespace scenes
