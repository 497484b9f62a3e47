/*
 * Wraps an outgoing message in an envelope that adds the current token and the facts about this
 * client.
 */
#include "core/network/Envelope.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/constants/Device.h"
#include "core/constants/Edition.h"

namespace core {

protocol::Envelope envelopeOf(const protocol::OutgoingMessage& message)
{
    protocol::Envelope envelope;
    envelope.group = message.group;
    envelope.type = message.type;
    envelope.tag = message.tag;
    envelope.token = global().cookies.token;
    // Whatever is not Android is reported as iOS.
    envelope.ios = !Constants::IS_ANDROID;
    envelope.deviceType = Constants::DEVICES_TYPE;
    envelope.version = Constants::VERSION;
    // The device id is not set here; RequestChannel adds it to its posts.
    envelope.data = message.data;
    return envelope;
}

}  // namespace core
