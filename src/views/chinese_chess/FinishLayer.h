#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/Outcome.h"
#include "views/chinese_chess/RoomEvent.h"
#include "views/chinese_chess/Table.h"

namespace views::chess {

/// Lies over a finished game. It shows the result, and once that is closed a touch leads on: to the next game, to
/// another role or out of the table. It stays until the room has answered.
class FinishLayer : public Group {
public:
    FinishLayer(const Table& table, const Outcome& outcome, const RoomSignal& events);

private:
    void addAnnouncement(std::chrono::seconds breakTime);
    void addResult(const Table& table, const Outcome& outcome);
    bool follow(const Touch& touch);
    void leadOn();
    void suggest(const std::string& message, RoomAction switchRole);

    const RoomSignal& events_;
    protocol::Role roleSwitch_;
    bool isBetweenGames_;  ///< The server starts the next game by itself.
    std::chrono::seconds breakLeft_{};
    engine::Timer breakTimer_;
};

}  // namespace views::chess
