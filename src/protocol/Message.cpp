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

Json redacted(const Json& json)
{
    if (json.isArray()) {
        Json::Array items;
        std::ranges::transform(json.items(), std::back_inserter(items), redacted);
        return Json::array(std::move(items));
    }
    Json result = json;
    for (const auto& [key, value] : json.members())
        result.set(key, isSecret(key, value) ? Json("***") : redacted(value));
    return result;
}

template <class Message>
std::optional<Message> decodeAs(std::string_view text)
{
    return base::fromJson<std::optional<Message>>(Json::parse(text).value_or(Json()));
}

}  // namespace

std::optional<Envelope> Envelope::decode(std::string_view text)
{
    return decodeAs<Envelope>(text);
}

std::string Envelope::encode() const
{
    auto json = base::toJson(*this);
    for (const auto* key : {"group", "type"}) {
        if (json[key] == absentCode)
            json.set(key, {});
    }
    return json.dump();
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
