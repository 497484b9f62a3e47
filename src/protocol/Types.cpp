/*
 * Shows an `Id` as text and reads it from JSON, keeping the value as it came.
 */
#include "protocol/Types.h"

namespace protocol {

std::string Id::text() const
{
    return empty() ? std::string() : value_.asString().value_or(value_.dump());
}

std::ostream& operator<<(std::ostream& out, const Id& id)
{
    return out << id.json();
}

}  // namespace protocol

bool base::JsonCodec<protocol::Id>::read(const Json& json, protocol::Id& id)
{
    // Null, booleans, arrays and objects are refused, and `id` stays untouched.
    if (!json.asString() && !json.asNumber())
        return false;
    id = protocol::Id(json);
    return true;
}
