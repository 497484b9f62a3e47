#pragma once

#include "base/Lifetime.h"
#include "protocol/Message.h"
#include "views/chinese_chess/replay/ReplayGame.h"

#include <functional>

namespace scenes::chess {

/// Brings a finished game's steps, which the server's answer holds or names a file of on the web host, and checks
/// them. Steps that make no whole game are told in an alert; an answer that comes later may still bring them.
class GameLoading {
public:
    /// `loaded` takes the game, once. `failed` follows the dismissal of the alert.
    GameLoading(protocol::Id gameId, std::function<void(views::chess::ReplayGame)> loaded,
                std::function<void()> failed);

    void ask() const;

    /// The answer to `ask`. Once a game has loaded, any other is dropped.
    void take(const protocol::ServerMessage& answer);

private:
    void fetch(const std::string& dataUrl);
    void check(const std::vector<protocol::chess::HistoryStep>& steps);
    void report();

    protocol::Id gameId_;
    std::function<void(views::chess::ReplayGame)> loaded_;
    std::function<void()> failed_;
    bool isLoaded_ = false;
    base::Lifetime lifetime_;
};

}  // namespace scenes::chess
