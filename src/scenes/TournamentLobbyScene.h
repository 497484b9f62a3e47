#pragma once

#include "protocol/Tournaments.h"
#include "scenes/ThreeViewScene.h"
#include "views/tournament/LobbyTabs.h"

namespace engine {
class ListView;
struct Row;
struct RowTouch;
}  // namespace engine

namespace scenes {

/// Every tournament of the service as a card: the running ones, then those that wait for players, then the finished.
class TournamentLobbyScene : public ThreeViewScene {
private:
    using Tab = views::tournament::LobbyTabs::Tab;

    void createScene() override;
    void enterScene() override;
    void serverCallback(const ServerMessage& message) override;
    void onMenuEvent() override { toggleRightView(); }

    void renderTabContent(Tab tab);
    void renderTournamentContent(const Rect& area);
    void fillList();
    void drawRow(const engine::Row& row);
    void touchRow(const engine::RowTouch& touch);
    void open(std::size_t index);
    void getTournaments();
    void goBack();

    std::vector<protocol::TournamentSummary> tournaments_;
    views::tournament::LobbyTabs* tabs_ = nullptr;
    Group* content_ = nullptr;
    engine::ListView* list_ = nullptr;
    std::vector<Handle<Rectangle>> cards_;
    bool isFadingIn_ = false;
    engine::Timer leaving_;
};

/// In progress, then waiting, each by its beginning; then the finished ones as they came. Those without a beginning
/// come last in their group.
[[nodiscard]] std::vector<protocol::TournamentSummary> orderTournaments(protocol::TournamentList list);

}  // namespace scenes
