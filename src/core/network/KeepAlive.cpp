/*
 * Groups polls into steps and counts the steps since the server was last heard.
 */
#include "core/network/KeepAlive.h"

namespace core {
namespace {

constexpr int MAX_PING = 15;

}  // namespace

KeepAlive::Action KeepAlive::tick()
{
    // Fifteen polls pass and the 16th takes the step, so in unbroken silence Ping comes at poll 32
    // and GiveUp at poll 48.
    if (++pingCounter_ <= MAX_PING)
        return Action::None;
    pingCounter_ = 0;

    switch (++silentSteps_) {
    case 1: return Action::None;
    case 2: return Action::Ping;
    default: return Action::GiveUp;
    }
}

}  // namespace core
