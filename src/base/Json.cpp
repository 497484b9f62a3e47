#include "base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <variant>

namespace base {

struct Json::Node {
    std::variant<bool, std::int64_t, double, std::string, Array, Object> value;
};

namespace {

/// The first whole number that an std::int64_t cannot hold.
constexpr double integerLimit = 0x1p63;

std::optional<Json> convert(const nlohmann::json& source, int depth);

std::optional<Json> convertArray(const nlohmann::json& source, int depth)
{
    Json::Array items;
    items.reserve(source.size());
    for (const auto& element : source) {
        auto item = convert(element, depth);
        if (!item)
            return std::nullopt;
        items.push_back(std::move(*item));
    }
    return Json::array(std::move(items));
}

std::optional<Json> convertObject(const nlohmann::json& source, int depth)
{
    Json::Object members;
    for (const auto& [key, element] : source.get_ref<const nlohmann::json::object_t&>()) {
        auto member = convert(element, depth);
        if (!member)
            return std::nullopt;
        members.emplace_hint(members.end(), key, std::move(*member));
    }
    return Json::object(std::move(members));
}

std::optional<Json> convert(const nlohmann::json& source, int depth)
{
    if (source.is_structured()) {
        if (depth == Json::maxDepth)
            return std::nullopt;
        return source.is_array() ? convertArray(source, depth + 1) : convertObject(source, depth + 1);
    }
    if (source.is_string())
        return Json(source.get<std::string>());
    if (source.is_boolean())
        return Json(source.get<bool>());
    if (source.is_number_float() || (source.is_number_unsigned() && source.get<std::uint64_t>() > INT64_MAX))
        return Json(source.get<double>());
    if (source.is_number())
        return Json(source.get<std::int64_t>());
    return Json();
}

nlohmann::json convertBack(const Json& source)
{
    if (source.isArray()) {
        auto items = nlohmann::json::array();
        for (const auto& item : source.items())
            items.push_back(convertBack(item));
        return items;
    }
    if (source.isObject()) {
        auto members = nlohmann::json::object();
        for (const auto& [key, member] : source.members())
            members[key] = convertBack(member);
        return members;
    }
    if (auto text = source.asString())
        return std::move(*text);
    if (const auto flag = source.asBool())
        return *flag;
    if (const auto integer = source.asInteger())
        return *integer;
    if (const auto number = source.asNumber())
        return *number;
    return nullptr;
}

}  // namespace

template <class T>
const T* Json::get() const
{
    return node_ ? std::get_if<T>(&node_->value) : nullptr;
}

Json::Json(bool value) : node_(std::make_shared<Node>(Node{value})) {}
Json::Json(std::int64_t value) : node_(std::make_shared<Node>(Node{value})) {}
Json::Json(std::string value) : node_(std::make_shared<Node>(Node{std::move(value)})) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}

Json::Json(double value)
{
    // A whole number has one form, so that 3.0 equals 3. JSON has no form for infinity or NaN.
    if (std::trunc(value) == value && std::abs(value) < integerLimit)
        *this = Json(static_cast<std::int64_t>(value));
    else if (std::isfinite(value))
        node_ = std::make_shared<Node>(Node{value});
}

Json Json::object(Object members)
{
    std::erase_if(members, [](const auto& member) { return member.second.isNull(); });
    Json json;
    json.node_ = std::make_shared<Node>(Node{std::move(members)});
    return json;
}

Json Json::array(Array items)
{
    Json json;
    json.node_ = std::make_shared<Node>(Node{std::move(items)});
    return json;
}

std::optional<Json> Json::parse(std::string_view text)
{
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    return parsed.is_discarded() ? std::nullopt : convert(parsed, 0);
}

std::string Json::dump() const
{
    return convertBack(*this).dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

bool Json::isObject() const
{
    return get<Object>() != nullptr;
}

bool Json::isArray() const
{
    return get<Array>() != nullptr;
}

std::optional<bool> Json::asBool() const
{
    const auto* flag = get<bool>();
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<std::int64_t> Json::asInteger() const
{
    const auto* integer = get<std::int64_t>();
    return integer ? std::optional(*integer) : std::nullopt;
}

std::optional<double> Json::asNumber() const
{
    if (const auto integer = asInteger())
        return static_cast<double>(*integer);
    const auto* number = get<double>();
    return number ? std::optional(*number) : std::nullopt;
}

std::optional<std::string> Json::asString() const
{
    const auto* text = get<std::string>();
    return text ? std::optional(*text) : std::nullopt;
}

const Json::Array& Json::items() const
{
    static const Array none;
    const auto* items = get<Array>();
    return items ? *items : none;
}

const Json::Object& Json::members() const
{
    static const Object none;
    const auto* members = get<Object>();
    return members ? *members : none;
}

const Json& Json::operator[](std::string_view key) const
{
    static const Json null;
    const auto found = members().find(key);
    return found == members().end() ? null : found->second;
}

Json& Json::set(std::string_view key, Json value)
{
    if (!isObject() || node_.use_count() > 1)
        *this = object(members());
    auto& own = std::get<Object>(node_->value);
    if (value.isNull())
        own.erase(std::string(key));
    else
        own.insert_or_assign(std::string(key), std::move(value));
    return *this;
}

bool operator==(const Json& left, const Json& right)
{
    return left.node_ == right.node_ || (left.node_ && right.node_ && left.node_->value == right.node_->value);
}

std::ostream& operator<<(std::ostream& out, const Json& json)
{
    return out << json.dump();
}

}  // namespace base
