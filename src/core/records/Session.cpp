/*
 * Times the pause on invitations from one stored start.
 */
#include "core/records/Session.h"

#include "core/Constants.h"
#include "core/util/Dates.h"

namespace core {

void InvitationPause::begin()
{
    delayTime = Util::getCurrentTimeStamp();
}

bool InvitationPause::holds()
{
    // Strictly greater, so the pause still holds at exactly the limit.
    if (delayTime && Util::getCurrentTimeStamp() - *delayTime > Constants::DELAY_TIME_OF_INVITATION)
        delayTime.reset();
    return delayTime.has_value();
}

}  // namespace core
