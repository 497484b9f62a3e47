#pragma once

#include "../Dice.h"
#include "ChessReferee.h"
#include "Sitting.h"

namespace local_server::chess {
class HousePlayer;
}

namespace soak {

/// The signed-in user at a Chinese chess table, with house players in the other chairs. Everyone plays as a house
/// player would. A game ends in mate, on time, or with a resignation once it has lasted as long as the dice allow.
class ChessSitting : public Sitting {
public:
    /// Runs until the user's room shows the table.
    ChessSitting(rig::Rig& rig, Dice& dice, protocol::Role role, const protocol::chess::CreateTable& terms);

    void letOthersAct() override;
    void letUserAct() override;
    [[nodiscard]] std::optional<std::string> disagreement() const override { return referee_.disagreement(); }
    [[nodiscard]] int gamesPlayed() const override { return referee_.gamesJudged(); }

private:
    void letAct(local_server::chess::HousePlayer& player, rules::Seat seat);
    void takeTurn();
    void resign();
    void leaveResult();

    void tapIfShown(std::string_view text);
    void planGame();
    [[nodiscard]] bool hasLastedLongEnough() const { return table_.version >= lastVersion_; }

    rig::Rig& rig_;
    Dice& dice_;
    local_server::chess::Table& table_;
    ChessReferee referee_;
    int lastVersion_ = 0;
    rules::Seat resigner_ = rules::Seat::Host;
    base::Lifetime lifetime_;
};

}  // namespace soak
