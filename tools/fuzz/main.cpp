// libFuzzer's target: any bytes as the stream of a socket, through the framer and into every record of the protocol.

#include "Structs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <typeinfo>

namespace {

using base::Json;
using Texts = std::vector<std::string>;

constexpr std::size_t longestRead = 16;

void require(bool holds, std::string_view what, std::string_view detail = {})
{
    if (holds)
        return;
    fmt::print(stderr, "Not true: {}\n{}\n", what, detail);
    std::abort();
}

Texts frameInReads(std::string_view stream, std::size_t readSize)
{
    protocol::Framer framer;
    Texts all;
    for (std::size_t start = 0; start < stream.size(); start += readSize) {
        for (std::string& text : framer.feed(stream.substr(start, readSize)).value_or(Texts{}))
            all.push_back(std::move(text));
    }
    return all;
}

/// Records are stored and echoed, so what was read must survive being written and read again.
template <class T>
void checkRecord(const Json& json)
{
    if constexpr (base::Record<T>) {
        const Json written = base::toJson(base::fromJson<T>(json));
        const Json again = base::toJson(base::fromJson<T>(written));
        if (written != again)
            require(false, typeid(T).name() + std::string(" reads back"), written.dump() + '\n' + again.dump());
    }
}

template <class... T>
void checkRecords(const Json& json, std::type_identity<std::tuple<T...>>)
{
    (checkRecord<T>(json), ...);
}

/// The readers written by hand, beside the records, meet every value of the message, however deep.
void readByHand(const Json& json)
{
    std::ignore = protocol::caro::cellsOfSnapshot(json);
    std::ignore = base::fromJson<protocol::caro::ReceivedStone>(json).cell();
    std::ignore = protocol::rateText(json);
    if (json.isArray())
        std::ranges::for_each(json.items(), readByHand);
    else if (json.isObject())
        std::ranges::for_each(json.members(), [](const auto& member) { readByHand(member.second); });
}

void checkMessage(const std::string& text)
{
    const auto json = Json::parse(text);
    require(Json::parse(json->dump()) == json, "JSON reads back", text);
    checkRecords(*json, std::type_identity<Structs>());
    readByHand(*json);

    const auto message = protocol::ServerMessage::decode(text);
    require(message.has_value(), "every object is a message", text);
    require(Json::parse(loggable(*message)).has_value(), "a message is logged as JSON", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view stream(reinterpret_cast<const char*>(bytes), size);
    const std::size_t readSize = 1 + size % longestRead;
    Texts texts = frameInReads(stream, readSize);
    std::erase_if(texts, [](const std::string& text) { return !Json::parse(text); });

    // Only for a sound stream: a stray quote between messages counts until the end of its read.
    const std::string sound = std::accumulate(texts.begin(), texts.end(), std::string());
    require(frameInReads(sound, readSize + 1) == texts, "the size of the reads makes no difference", sound);
    std::ranges::for_each(texts, checkMessage);
    return 0;
}
