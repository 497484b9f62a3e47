#pragma once

#include "protocol/chess/SideBets.h"
#include "scenes/chinese_chess/room/TableLink.h"
#include "views/chinese_chess/side_bets/BettingViewerPopup.h"

namespace scenes::chess {

struct Match;
class TableDisplay;

/// The bets that the viewers make on the players: the two lists, their popup, and the button that counts them.
class SideBets {
public:
    using Bet = protocol::chess::ViewerBet;

    SideBets(engine::Group& layer, Match& match, TableLink& link, TableDisplay& display);

    /// Those on the running game; all are taken.
    [[nodiscard]] const std::vector<Bet>& currentBetList() const { return currentBetList_; }

    /// Takes the server's lists, and shows them with the players of the match.
    void replace(std::vector<Bet> next, std::vector<Bet> current, std::optional<protocol::Money> stake);

    void showPlayers() const;
    void hide() const { bettingViewer_.setVisible(false); }

    /// Takes the back key. False when the popup is hidden.
    [[nodiscard]] bool goBack() const;

    /// There is nobody to bet on while a seat is empty.
    void closeUnlessBothSeated() const;

    /// A player may look once there are bets, and a viewer once there are two players.
    void updateButton() const;

private:
    void showBettingViewerPopup() const;
    void hear(const views::chess::BettingViewerPopup::Event& event) const;
    void onBetMessage(protocol::Type type, void (SideBets::*apply)(const ServerMessage&));
    void add(const ServerMessage& message);
    void remove(const ServerMessage& message);
    void confirm(const ServerMessage& message);
    void dropOpenOffer(const std::string& viewer);
    void showTally() const;

    Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    views::chess::BettingViewerPopup& bettingViewer_;
    std::vector<Bet> nextGameBetList_;
    std::vector<Bet> currentBetList_;
};

}  // namespace scenes::chess
