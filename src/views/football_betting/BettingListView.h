#pragma once

#include "engine/Timer.h"
#include "protocol/Football.h"
#include "views/Kit.h"

namespace engine {
class ListView;
}

namespace views {
class Button;
}

namespace views::football {

class CreateBet;
class Requests;
class Tabs;
struct BetAction;

/// The bets of one match, of the kind chosen on its tabs: the user takes another's open bet, withdraws an own one,
/// or opens a new one. It covers the match list and takes every touch.
class BettingListView : public Group {
public:
    BettingListView(Requests& requests, protocol::FootballGame game);

    Signal<> backTapped;
    Signal<> closeTapped;

private:
    void requestData();
    void onData(std::vector<protocol::FootballBet> bets);
    void selectKind(int kind);
    void renderHeader();
    void renderBettingList();
    void renderAddButton();
    void addRows(std::size_t count);
    void act(const BetAction& action);
    void taken(const protocol::FootballBet& bet);
    void openCreateBet();
    void create(const protocol::NewFootballBet& bet);

    [[nodiscard]] std::vector<const protocol::FootballBet*> shown() const;

    Requests& requests_;
    protocol::FootballGame game_;
    int kind_ = protocol::finalResultBet;
    std::optional<std::vector<protocol::FootballBet>> bets_;  ///< Sorted; none before the first answer.
    std::vector<const protocol::FootballBet*> rows_;
    bool hasScrolled_ = false;
    std::optional<double> touchedAt_;  ///< The table's content position when the finger on it was first seen.
    double pulled_ = 0;                ///< How far the last finger pulled the table down past its top.
    Tabs* tabs_ = nullptr;
    Handle<Group> header_;
    Handle<engine::ListView> table_;
    Handle<Button> addButton_;
    Handle<CreateBet> popup_;
    engine::Timer reload_;
};

}  // namespace views::football
