#pragma once

#include "scenes/chinese_chess/GameScene.h"

namespace protocol::chess {
struct Departure;
struct GuestKicked;
struct Invitation;
}  // namespace protocol::chess

namespace scenes::chess {

/// The room of a user who watches from the host's side, and may be invited to any table meanwhile.
class ViewerScene : public GameScene {
public:
    ViewerScene() : GameScene(VIEWER_ROLE) {}

private:
    void createScene() override;
    void applyDetails(const protocol::chess::TableDetails& details) override;

    void killChineseChess(const protocol::chess::Departure& host) const;
    void guestQuitsChineseChess(const protocol::chess::Departure& guest) const;
    void hostKicksGuestOutOfChineseChess(const protocol::chess::GuestKicked& kicked) const;
    void isInvitedCallback(const protocol::chess::Invitation& invitation) const;
};

}  // namespace scenes::chess
