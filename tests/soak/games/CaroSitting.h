#pragma once

#include "../Dice.h"
#include "Sitting.h"
#include "local_server/caro/Matches.h"
#include "rig/Rig.h"

namespace local_server::caro {
class HousePlayer;
}

namespace soak {

/// A stone for `mark` among `cells`: mostly one that lengthens its own longest line, now and then one that cuts the
/// other's, or any. Nothing when no cell is free.
[[nodiscard]] std::optional<rules::caro::Cell> chooseStone(const rules::caro::Game& game, rules::caro::Mark mark,
                                                           const std::vector<rules::caro::Cell>& cells, Dice& dice);

/// The signed-in user at a Caro table, with house players in the other seats, who play by `chooseStone`. The client
/// is read only through what it shows and driven only by taps. It fails the test when
/// - the board shows a stone that the table has not, or lacks one, or a player's bar shows another balance or win
///   count;
/// - the user's own stone goes out with a version that is not the table's next, or the table takes a stone of his
///   that his client did not send;
/// - the board refuses a stone that the table took;
/// - the news of a game's end arrives, and the right result is not then on the screen.
class CaroSitting : public Sitting {
public:
    /// Runs until the user's screen shows the table.
    CaroSitting(rig::Rig& rig, Dice& dice, protocol::Role role, const protocol::caro::CreateMatch& terms);

    /// Prints how the games ended.
    ~CaroSitting() override;

    void letOthersAct() override;
    void letUserAct() override;
    [[nodiscard]] std::optional<std::string> disagreement() const override;
    [[nodiscard]] int gamesPlayed() const override { return static_cast<int>(endings_.size()) - (isReading() ? 1 : 0); }

private:
    void letAct(local_server::caro::HousePlayer& player);
    void takeTurn();
    void noteEnd(const local_server::caro::GameEnd& end);
    void noteNews(const protocol::ServerMessage& message);
    void checkResult();
    void checkOwnMove();

    [[nodiscard]] bool isReading() const { return readingUntil_.has_value(); }
    [[nodiscard]] bool isUserSeated() const { return role_ != protocol::Role::Viewer; }
    [[nodiscard]] std::optional<std::string> differenceOfBoards() const;
    [[nodiscard]] std::optional<std::string> differenceOfBars() const;

    rig::Rig& rig_;
    Dice& dice_;
    protocol::Role role_;
    local_server::caro::Match& match_;
    struct OwnMove {
        rules::caro::Cell cell;
        std::size_t sentBefore = 0;
        engine::Duration tappedAt{};
        std::optional<int> version;  ///< Nothing when the user was not in step with the table as he tapped.
    };

    std::optional<OwnMove> ownMove_;
    std::size_t sentBeforeGame_ = 0;  ///< The user's stones sent before this game.
    std::vector<local_server::caro::GameEnd> endings_;
    int lastNews_ = -1;                  ///< The version of the last game's end that the client heard of.
    std::optional<bool> bottomWonLast_;  ///< Of the last game whose news reached the client; nothing for a draw.
    std::optional<engine::Duration> readingUntil_;
    int resultsLost_ = 0;
    base::Lifetime lifetime_;
};

}  // namespace soak
