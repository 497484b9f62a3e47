/*
 * Spoils JSON messages and gives them back as text. One way lists forgeries: collect walks a
 * message and pairs the path of each field it visits with replacement texts, and appliedTo then
 * puts one such pair into a message. The other way, garbled, rewrites the whole data member in one
 * recursive pass led by dice. Replacements stay raw text because some are not valid JSON, so they
 * are spliced into the finished dump rather than set as values.
 */
#include "Forgeries.h"

#include <fmt/core.h>

#include <span>

namespace soak {
namespace {

using base::Json;
using Path = std::vector<std::string>;

constexpr std::size_t longText = 10'000;
constexpr std::size_t longList = 300;
constexpr std::size_t longestDescription = 40;
constexpr const char* notUtf8 = "\"\xC3\x28\xFF\"";

/// Of the types that numbers are read into: the next sum overflows.
constexpr const char* limits[] = {"2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808"};

// Holds the place of a replacement until the message is dumped. The first match in the text is
// taken, so no message may hold this string itself.
constexpr std::string_view gap = "<gap>";

std::string repeated(std::string_view text, std::size_t times)
{
    std::string all;
    for (std::size_t time = 0; time < times; ++time)
        all += text;
    return all;
}

std::vector<std::string> replacementsOfItsType(const Json& value)
{
    if (value.asNumber()) {
        std::vector<std::string> numbers{"0", "-1", "99", "0.5", "999999999999", "1e308"};
        numbers.insert(numbers.end(), std::begin(limits), std::end(limits));
        return numbers;
    }
    if (value.asString()) {
        // These are JSON texts, so each brings its own quotes. The second long one repeats four
        // characters, the escaped newline being one, so 10'000 / 4 = 2'500 repeats give 10'000
        // characters again.
        return {R"("")",
                '"' + repeated("W", longText) + '"',
                '"' + repeated("ệ 炮\\n", longText / 4) + '"',
                R"("\u0000\u202e")",
                R"("%s%n%d{}")",
                fmt::format(R"("../{}")", strayFile),
                fmt::format(R"("avatars/../../{}")", strayFile)};
    }
    if (const auto flag = value.asBool())
        return {Json(!*flag).dump()};
    if (!value.items().empty())
        return {"[]", Json::array(Json::Array(longList, value.items().front())).dump()};
    // Left over here are empty arrays, objects and null; all but the array become an empty object.
    return {value.isArray() ? R"([null,1,"",{},[]])" : "{}"};
}

void collect(const Json& value, const Path& path, std::vector<Forgery>& forgeries)
{
    const auto descend = [&](const std::string& step, const Json& part) {
        Path deeper = path;
        deeper.push_back(step);
        // The empty text stands for removal. The others change the type: a string becomes 7,
        // anything else "7".
        for (const char* retyped :
             {"", "null", notUtf8, part.asString() ? "7" : R"("7")", part.isArray() ? "{}" : "[{}]"})
            forgeries.push_back({deeper, retyped});
        for (std::string& replacement : replacementsOfItsType(part))
            forgeries.push_back({deeper, std::move(replacement)});
        collect(part, deeper, forgeries);
    };
    for (const auto& [key, member] : value.members())
        descend(key, member);
    if (!value.items().empty())
        descend("0", value.items().front());
}

/// Null removes.
Json replaced(Json value, std::span<const std::string> path, const Json& replacement)
{
    if (path.empty())
        return replacement;
    if (!value.isArray())
        return value.set(path.front(), replaced(value[path.front()], path.subspan(1), replacement));

    Json::Array items = value.items();
    Json& item = items.at(std::stoul(path.front()));
    item = replaced(item, path.subspan(1), replacement);
    // This is how an array item gets removed. Nulls that the list already held go too.
    std::erase(items, Json());
    return Json::array(std::move(items));
}

std::string inflated(const Json& value, Dice& dice, int rarity)
{
    constexpr int rarityOfWholes = 8;  // A list that is replaced takes many fields along.
    const bool isWhole = value.isObject() || value.isArray();
    // With a rarity of 2, a plain field changes once in 2 times, but an object or array only once
    // in 2 * 8 = 16.
    if (dice.oneIn(isWhole ? rarity * rarityOfWholes : rarity))
        return value.asNumber() && dice.oneIn(2) ? dice.pick(limits) : dice.pick(replacementsOfItsType(value));
    if (!isWhole)
        return value.dump();

    std::string parts;
    for (const auto& [key, member] : value.members())
        parts += Json(key).dump() + ':' + inflated(member, dice, rarity) + ',';
    for (const Json& item : value.items())
        parts += inflated(item, dice, rarity) + ',';
    // Drops the last comma. An empty object or array has none, and pop_back on an empty string is
    // undefined.
    if (!parts.empty())
        parts.pop_back();
    return value.isArray() ? '[' + parts + ']' : '{' + parts + '}';
}

}  // namespace

std::string Forgery::appliedTo(const Json& message) const
{
    if (replacement.empty())
        return replaced(message, path, {}).dump();
    const std::string marker = Json(gap).dump();
    // The path must lead to a place in the message: without the marker in the text, find gives
    // npos and replace throws.
    std::string text = replaced(message, path, gap).dump();
    return text.replace(text.find(marker), marker.size(), replacement);
}

std::string Forgery::description() const
{
    std::string field;
    for (const std::string& step : path)
        field += '/' + step;
    // The tests tell forgeries apart by this text, so two for one field whose first 40 bytes agree
    // count as one.
    return field + (replacement.empty() ? " removed" : " = " + replacement.substr(0, longestDescription));
}

std::vector<Forgery> forgeriesOf(const Json& message)
{
    std::vector<Forgery> forgeries;
    collect(message, {}, forgeries);
    return forgeries;
}

std::string garbled(const Json& message, Dice& dice)
{
    constexpr int rarities[] = {2, 4, 10, 40};
    if (message["data"].isNull())
        return message.dump();
    // Drawn once for the whole message, so some messages are spoilt heavily and others hardly at
    // all.
    const int rarity = dice.pick(rarities);
    return Forgery{{"data"}, inflated(message["data"], dice, rarity)}.appliedTo(message);
}

}  // namespace soak
