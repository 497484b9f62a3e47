/*
 * Waits in a Qt event loop until a frame is due, then ticks the engine with the real time elapsed.
 */
#include "drive/RealTimeDriver.h"

#include "engine/Runtime.h"

#include <QEventLoop>
#include <QTimer>

namespace drive {

void RealTimeDriver::frame()
{
    using engine::Duration;
    const auto elapsed = [this] { return std::chrono::floor<Duration>(std::chrono::steady_clock::now() - start_); };
    const Duration due = engine::now() + Duration(1s) / engine::framesPerSecond;

    QEventLoop loop;
    // A late frame waits 0 ms, yet the loop still runs.
    QTimer::singleShot(std::max(due - elapsed(), 0ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    engine::runtime().tick(elapsed());
}

}  // namespace drive
