#pragma once

#include "engine/Timer.h"
#include "scenes/BaseScene.h"

#include <memory>

namespace views {
class WaitingView;
}

namespace protocol::caro {
struct MatchDetails;
}

namespace scenes::caro {

struct Room;

/// The screen of the Caro table that the table cookie names, in the user's seat. The seats' news changes board and view
/// in place; each details applied, asked for in any doubt, builds both anew.
class GameScene : public BaseScene {
public:
    ~GameScene() override;

    [[nodiscard]] Room& room() const { return *room_; }

protected:
    explicit GameScene(protocol::Role role);

    /// A seat extends it to ask the room for the messages and events that it alone handles.
    void createScene() override;

private:
    void enterScene() override;
    void exitScene() override;
    void serverCallback(const ServerMessage& message) override;
    void conectionIsClosedCallback() override;
    void connectedToServerCallback() override;
    void sendingIsFailedCallback() override;
    void onBackEvent() override;

    void detailsOfTableCallback(const ServerMessage& answer);
    void applyDetails(protocol::caro::MatchDetails details);

    protocol::Role role_;
    std::unique_ptr<Room> room_;
    base::Json lastForced_;  ///< The data of the last forced answer applied.
    views::WaitingView* waiting_ = nullptr;
    engine::Timer reconnect_;
};

class HostScene : public GameScene {
public:
    HostScene() : GameScene(protocol::Role::Host) {}
};

class GuestScene : public GameScene {
public:
    GuestScene() : GameScene(protocol::Role::Guest) {}
};

class ViewerScene : public GameScene {
public:
    ViewerScene() : GameScene(protocol::Role::Viewer) {}
};

}  // namespace scenes::caro
