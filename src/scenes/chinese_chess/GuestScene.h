#pragma once

#include "scenes/chinese_chess/GameScene.h"

namespace protocol::chess {
struct Departure;
}

namespace scenes::chess {

/// The room of the player who sits opposite the host, with the board turned round.
class GuestScene : public GameScene {
public:
    GuestScene() : GameScene(GUEST_ROLE) {}

private:
    void createScene() override;
    void exitScene() override;
    void applyDetails(const protocol::chess::TableDetails& details) override;

    void hostStartChinseChess() const;
    void askAboutStake(protocol::Money bet);
    void killChineseChess(const protocol::chess::Departure& host) const;

    Handle<DisplayObject> stakeQuestion_;
};

}  // namespace scenes::chess
