#pragma once

#include "protocol/Role.h"
#include "views/Kit.h"
#include "views/room/TotalClock.h"
#include "views/room/TurnClock.h"

namespace views::room {

/// The turn clock and the total clock of both players. The user is at the bottom; for a viewer the host is.
/// It decides nothing about turns: the room starts one side and stops the other.
class GameClocks : public Group {
public:
    struct Options {
        protocol::Role role = protocol::Role::Host;
        std::chrono::seconds stepTime{};
        Point topAt;  ///< The middle of the left edge of that side's pie, which the total clock follows.
        Point bottomAt;
    };

    struct Side {
        TurnClock& turn;
        TotalClock& total;
    };

    explicit GameClocks(const Options& options);

    const Side top;
    const Side bottom;

    /// Goes on and off while the user is short of time. Never for a viewer.
    Signal<bool> warning;

    void startTopTimer();
    void stopTopTimer();
    void startBottomTimer();
    void stopBottomTimer();

    /// Corrects the total clocks.
    void adjustTimer(std::chrono::seconds topTime, std::chrono::seconds bottomTime);

    /// These correct the turn clocks, and ignore 0 and less.
    void adjustTopCountDownTimer(std::chrono::seconds left);
    void adjustBottomCountDownTimer(std::chrono::seconds left);

    [[nodiscard]] std::chrono::seconds getHostRemainingTime() const;
    [[nodiscard]] std::chrono::seconds getGuestRemainingTime() const;

private:
    [[nodiscard]] Side addSide(Point at, std::chrono::seconds stepTime);

    bool isHostOnTop_;
};

}  // namespace views::room
