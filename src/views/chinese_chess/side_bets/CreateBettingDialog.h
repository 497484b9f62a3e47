#pragma once

#include "views/chinese_chess/side_bets/BettingViewerPopup.h"

namespace views {
class ChoiceBox;
class Combobox;
}  // namespace views

namespace views::chess {

/// Where a viewer chooses the amount of a side bet and the player to back. It closes itself.
class CreateBettingDialog : public Dialog {
public:
    using Player = protocol::chess::Player;

    CreateBettingDialog(const std::optional<Player>& host, const std::optional<Player>& guest,
                        protocol::Money tableStake);

    Signal<BettingViewerPopup::CreateBet> createBettingDialogEvent;

private:
    ChoiceBox& addPlayer(const std::optional<Player>& player, Point at);
    void addButtons(const Rect& panel);
    void mark(ChoiceBox& box);
    void submit();

    std::vector<protocol::Money> amounts_;
    std::string betForUser_;
    Combobox* comboboxBet_ = nullptr;
    ChoiceBox* marked_ = nullptr;
};

}  // namespace views::chess
