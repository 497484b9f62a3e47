#pragma once

#include "protocol/chess/History.h"
#include "scenes/BaseScene.h"

namespace views {
class LoadingDialog;
}

namespace views::history {
class GameList;
class SearchTab;
}  // namespace views::history

namespace scenes::chess {

/// The finished games of a user, fetched page after page, and for a VIP-plus user a search for anyone else's.
class HistoryInfoScene : public BaseScene {
protected:
    void createScene() override;
    void enterScene() override;
    void onBackEvent() override { gotoCategory(); }
    void serverCallback(const ServerMessage& message) override;
    void systemCallback(const core::Notice& notice) override;
    void connectedToServerCallback() override {}
    void gotoHistoryDetails() override;

private:
    enum Tab { Own, Search };

    /// What one tab has fetched of its user's games.
    struct Paging {
        std::string username;
        int pageIndex = 1;
        bool isComplete = false;
        engine::Timer next;
    };

    void addTopBar();
    void selectTab(Tab tab);
    void askForTab2();
    void getListHistory(Tab tab);
    void onPage(const protocol::chess::HistoryPage& page, std::optional<int> tag);
    void takePage(Tab tab, const std::vector<protocol::chess::HistoryGame>& games);
    void append(Tab tab, const std::vector<protocol::chess::HistoryGame>& games);
    void search(const std::string& text);
    void getDataNewUserName(const std::string& username);
    void open(const protocol::chess::HistoryGame& game);
    void goBack();

    [[nodiscard]] views::history::GameList* listOf(Tab tab) const;

    std::string listedUser_;
    Paging paging_[2];
    bool isLeaving_ = false;

    /// Answers for the second tab name no user, so its requests carry the number of the choice they are for.
    int choiceNumber_ = 0;
    bool isFirstPage_ = false;
    engine::Timer choice_;

    Group* tabs_[2] = {};
    Rectangle* tabGround_[2] = {};
    views::history::GameList* own_ = nullptr;
    views::history::SearchTab* search_ = nullptr;
    Handle<views::LoadingDialog> spinner_;
    Handle<Group> suggestion_;
};

}  // namespace scenes::chess
