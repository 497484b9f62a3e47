#pragma once

#include "protocol/Football.h"
#include "views/Dialog.h"

namespace views {
class Combobox;
}

namespace views::football {

class TabPair;

/// The stakes offered to a user with that much Ruby. The user's own Ruby always comes last.
[[nodiscard]] std::vector<protocol::Money> stakeList(protocol::Money ruby);

/// Opens a bet on a match, of one kind: the user picks a side and a stake. It sends nothing: its owner does.
class CreateBet : public Dialog {
public:
    /// `kind` is protocol::finalResultBet or overUnderBet.
    CreateBet(const protocol::FootballGame& game, int kind);

    /// The bet to open. The popup has closed.
    Signal<protocol::NewFootballBet> created;

private:
    void addSides(Point at);
    void addButtons(const Rect& panel);
    void pick(int side);
    void create();

    protocol::FootballGame game_;
    int kind_;
    std::vector<protocol::Money> stakes_;
    std::string hostChooseTeam_;
    Combobox* stakeBox_ = nullptr;
};

}  // namespace views::football
