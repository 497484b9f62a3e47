#pragma once

#include "scenes/BaseScene.h"
#include "scenes/caro/lobby/Seating.h"
#include "views/Dialog.h"

namespace views {
class TableList;
}

namespace views::caro {
class TopBar;
}

namespace scenes::caro {

/// The Caro tables that wait for a guest, or those being played: to join, to watch or to add one to.
class LobbyScene : public BaseScene {
private:
    void createScene() override;
    void enterScene() override;
    void serverCallback(const ServerMessage& message) override;
    void cannotConnectToServerCallback() override;
    void connectedToServerEvent() override;
    // The back key does nothing here: only the bar's arrow leads home.
    void onBackEvent() override {}

    void addTopBar();
    void addList();

    void getTableList();
    void getTableListCallback(const ServerMessage& answer);
    void updateDataForTablesList(std::vector<protocol::caro::MatchSummary> tables);

    /// Gives up a list that is being drawn, and plans the next poll.
    void updateTableList();
    /// At most one poll is pending: this one replaces it.
    void planPoll();
    void changeFilter();

    void touchOnGameItem(const protocol::caro::MatchSummary& table);
    void showCreateGomokuDialog();
    void leave(std::function<void()> open);

    /// Where the played tables are listed, a table is joined to watch it.
    static bool showsPlayedTables();

    Seating seating_{&LobbyScene::showsPlayedTables};
    views::caro::TopBar* topBar_ = nullptr;
    views::TableList* list_ = nullptr;
    Handle<views::Dialog> createGomokuDialog_;
    Handle<views::Dialog> textFieldPopup_;
    engine::Timer updateTimer_;
    engine::Timer departure_;
    bool isLeaving_ = false;
};

}  // namespace scenes::caro
