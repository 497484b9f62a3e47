#pragma once

#include "protocol/Message.h"

namespace core {

/// The message as both channels send it, with the token of this moment.
[[nodiscard]] protocol::Envelope envelopeOf(const protocol::OutgoingMessage& message);

}  // namespace core
