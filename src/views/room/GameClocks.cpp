#include "views/room/GameClocks.h"

namespace views::room {
namespace {

constexpr double totalClockOffset = 20;

}  // namespace

GameClocks::GameClocks(const Options& options)
    : top(addSide(options.topAt, options.stepTime)), bottom(addSide(options.bottomAt, options.stepTime)),
      isHostOnTop_(options.role == protocol::Role::Guest)
{
    if (options.role != protocol::Role::Viewer)
        bottom.turn.warning.listen(lifetime(), [this](bool isLit) { warning.emit(isLit); });
}

GameClocks::Side GameClocks::addSide(Point at, std::chrono::seconds stepTime)
{
    return {add<TurnClock>(at - Point{0, TurnClock::size.height / 2}, stepTime),
            add<TotalClock>(at + Point{totalClockOffset, 0})};
}

void GameClocks::startTopTimer()
{
    top.turn.start();
    top.total.start();
}

void GameClocks::stopTopTimer()
{
    top.turn.stop();
    top.total.stop();
}

void GameClocks::startBottomTimer()
{
    bottom.turn.start(bottom.total.remainingTime());
    bottom.total.start();
}

void GameClocks::stopBottomTimer()
{
    bottom.turn.stop();
    bottom.total.stop();
}

void GameClocks::adjustTimer(std::chrono::seconds topTime, std::chrono::seconds bottomTime)
{
    top.total.adjust(topTime);
    bottom.total.adjust(bottomTime);
}

void GameClocks::adjustTopCountDownTimer(std::chrono::seconds left)
{
    top.turn.adjust(left);
}

void GameClocks::adjustBottomCountDownTimer(std::chrono::seconds left)
{
    bottom.turn.adjust(left);
}

std::chrono::seconds GameClocks::getHostRemainingTime() const
{
    return (isHostOnTop_ ? top : bottom).total.remainingTime();
}

std::chrono::seconds GameClocks::getGuestRemainingTime() const
{
    return (isHostOnTop_ ? bottom : top).total.remainingTime();
}

}  // namespace views::room
