#pragma once

#include "scenes/BaseScene.h"

#include <memory>

namespace protocol::chess {
struct TableDetails;
}

namespace scenes::chess {

struct Room;

/// The screen of the Chinese chess table that the table cookie names: what the rooms of the host, the guest and a
/// viewer have in common. Board and view are never patched to match the server: in any doubt the room asks for the
/// table details and builds both anew.
class GameScene : public BaseScene {
public:
    ~GameScene() override;

    [[nodiscard]] Room& room() const { return *room_; }

protected:
    explicit GameScene(Role role);

    /// A role extends it to ask the room for the messages and actions that it alone handles.
    void createScene() override;
    void exitScene() override;

    /// Rebuilds the room from details that are newer than it, or were forced.
    virtual void applyDetails(const protocol::chess::TableDetails& details);

    /// The host has set another stake.
    void changeBetAmount(protocol::Money bet) const;

private:
    void enterScene() override;
    void serverCallback(const ServerMessage& message) override;
    void conectionIsClosedCallback() override {}
    void connectedToServerCallback() override;
    void sendingIsFailedCallback() override;
    void onBackEvent() override;
    void onMenuEvent() override;

    void detailsOfTableCallback(const ServerMessage& answer);
    void weighDetails(const protocol::chess::TableDetails& details, bool isForced);

    Role role_;
    std::unique_ptr<Room> room_;
};

}  // namespace scenes::chess
