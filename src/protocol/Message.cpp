/*
 * Turns messages into JSON text and back, and into a blanked form for logs. Decoding parses the
 * text and reads the record from the resulting tree. Encoding builds a tree from the record's
 * fields; client envelopes and log texts then pass through a shared recursive walk that rewrites
 * members before the dump.
 */
#include "protocol/Message.h"

#include <algorithm>
#include <array>

namespace protocol {
namespace {

using base::Json;

constexpr auto secretKeys = std::to_array<std::string_view>({
    "token",
    "accessToken",
    "fbAccessToken",
    "password",
    "newPassword",
    "hashedPassword",
    "receipt",
    "signature",
    "serial",
    "bonusCode",
    "cardCode",
    "cardSerial",
    "smsCode",
});

bool isSecret(std::string_view key, const Json& value)
{
    // A "code" that is a number names a message or a chess piece; one that is a text is a phone card's.
    return key == "code" ? value.asString().has_value() : std::ranges::find(secretKeys, key) != secretKeys.end();
}

/// Puts `change(key, value)` in the place of every member, at any depth.
Json withMembersChanged(const Json& json, Json (*change)(std::string_view, const Json&))
{
    // Elements have no key, so `change` never gets them directly, only the members of objects
    // inside them.
    if (json.isArray()) {
        Json::Array items;
        for (const auto& item : json.items())
            items.push_back(withMembersChanged(item, change));
        return Json::array(std::move(items));
    }
    Json result = json;
    // The change comes before the descent: a secret key that holds an object becomes "***" whole,
    // and nothing beneath it is visited.
    for (const auto& [key, value] : json.members())
        result.set(key, withMembersChanged(change(key, value), change));
    return result;
}

Json redacted(const Json& json)
{
    return withMembersChanged(
        json, [](std::string_view key, const Json& value) { return isSecret(key, value) ? Json("***") : value; });
}

// Goes by value under any key, nested data included; an absentCode that is itself an array element
// stays.
Json withoutAbsentCodes(const Json& json)
{
    return withMembersChanged(
        json, [](std::string_view, const Json& value) { return value.asInteger() == absentCode ? Json() : value; });
}

template <class Message>
std::optional<Message> decodeAs(std::string_view text)
{
    // Unparsable text becomes an empty Json, so bad syntax is handled by the same conversion as
    // JSON of the wrong kind.
    return base::fromJson<std::optional<Message>>(Json::parse(text).value_or(Json()));
}

}  // namespace

std::optional<Envelope> Envelope::decode(std::string_view text)
{
    return decodeAs<Envelope>(text);
}

std::string Envelope::encode() const
{
    return withoutAbsentCodes(base::toJson(*this)).dump();
}

std::optional<ServerMessage> ServerMessage::decode(std::string_view text)
{
    return decodeAs<ServerMessage>(text);
}

std::string ServerMessage::encode() const
{
    return base::toJson(*this).dump();
}

std::string loggable(const Envelope& envelope)
{
    return redacted(base::toJson(envelope)).dump();
}

std::string loggable(const ServerMessage& message)
{
    return redacted(base::toJson(message)).dump();
}

}  // namespace protocol
