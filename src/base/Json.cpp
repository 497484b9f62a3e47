/*
 * Keeps each JSON value in a shared node, with no node at all for null. Parsing sends nlohmann's
 * events to Builder, which makes the nodes directly; dumping goes the other way, through a
 * temporary nlohmann tree. The typed getters all rest on get(), which gives nullptr for null and
 * for another type. Nodes are shared between copies, so set() makes its own node before changing
 * one that others hold.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <ostream>
#include <variant>

namespace base {

// Null has no alternative here, because it is the missing node.
struct Json::Node {
    std::variant<bool, std::int64_t, double, std::string, Array, Object> value;
};

namespace {

/// The first whole number that an std::int64_t cannot hold.
constexpr double integerLimit = 0x1p63;

/// Builds the value as the parser reads it, with no tree of the parser's own to copy it from.
class Builder {
public:
    // Holds a value only once the outermost value is complete.
    [[nodiscard]] std::optional<Json> take() { return std::move(done_); }

    // What the parser calls.
    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value)
    {
        // 9223372036854775808 is one too many for std::int64_t and becomes a double, at the cost
        // of exactness for some larger numbers.
        return add(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<std::int64_t>(value)));
    }
    bool number_float(double value, const std::string&) { return add(value); }
    // Texts are copied, which leaves the parser the room it has grown for the next.
    bool string(std::string& value) { return add(value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::Object()); }
    bool start_array(std::size_t) { return open(Json::Array()); }
    bool key(std::string& name)
    {
        // The parser reports a name just before its value, so one key for each open object is
        // enough. Nested objects have keys of their own.
        open_.back().key = name;
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

private:
    struct Open {
        std::variant<Json::Array, Json::Object> value;
        std::string key;  ///< Of the member being read.
    };

    bool open(std::variant<Json::Array, Json::Object> value)
    {
        // With 64 containers open, the next one is refused; returning false stops the parser.
        if (open_.size() == Json::maxDepth)
            return false;
        open_.push_back({std::move(value), {}});
        return true;
    }

    bool close()
    {
        // The container leaves the stack before it is added, so that add() puts it into the one
        // around it, or into done_ when it was the outermost.
        Open closed = std::move(open_.back());
        open_.pop_back();
        auto* items = std::get_if<Json::Array>(&closed.value);
        // Json::object drops null members only now, after duplicates are settled: {"a":1,"a":null}
        // ends up without "a". Arrays keep their nulls, as positions matter there.
        return add(items ? Json::array(std::move(*items))
                         : Json::object(std::get<Json::Object>(std::move(closed.value))));
    }

    bool add(Json value)
    {
        if (open_.empty())
            done_ = std::move(value);
        else if (auto* items = std::get_if<Json::Array>(&open_.back().value))
            items->push_back(std::move(value));
        else  // The last of members with the same name counts.
            std::get<Json::Object>(open_.back().value).insert_or_assign(std::move(open_.back().key), std::move(value));
        return true;
    }

    std::vector<Open> open_;
    std::optional<Json> done_;
};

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
    // This must come before asNumber, which also answers for integers and would make 3 print as
    // 3.0.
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

// NaN fails the first comparison, and infinity passes it but fails the limit, so both end as null.
// The limit also keeps the cast from overflowing: 1e18 becomes an integer, while 1e19 stays a
// double.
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
    // Absent and null must look the same, or objects that differ only in null members would
    // compare as unequal.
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
    Builder builder;
    return nlohmann::json::sax_parse(text, &builder) ? builder.take() : std::nullopt;
}

std::string Json::dump() const
{
    // Without the replace handler, nlohmann throws on text that is not valid UTF-8.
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
    // Whole numbers are stored as integers, so they have to be converted here. Beyond 2^53 the
    // result may be rounded.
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
    // A shared empty array lets this return a reference in every case. A reference to real items
    // is good only while their node lives.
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
    // Returning a lasting null lets lookups be chained, as in json["a"]["b"], even when "a" is
    // missing or is no object.
    static const Json null;
    const auto found = members().find(key);
    return found == members().end() ? null : found->second;
}

Json& Json::set(std::string_view key, Json value)
{
    // Replaces a shared node with a copy, so other holders keep the old content. What was not an
    // object starts empty, since members() is empty for it. After this, node_ holds an object of
    // its own and std::get below cannot throw.
    if (!isObject() || node_.use_count() > 1)
        *this = object(members());
    auto& own = std::get<Object>(node_->value);
    // Erasing keeps the rule of object() that no member is null.
    if (value.isNull())
        own.erase(std::string(key));
    else
        own.insert_or_assign(std::string(key), std::move(value));
    return *this;
}

bool operator==(const Json& left, const Json& right)
{
    // Two nulls have equal, empty pointers. Otherwise the kind must match as well as the value, so
    // true does not equal 1.
    return left.node_ == right.node_ || (left.node_ && right.node_ && left.node_->value == right.node_->value);
}

std::ostream& operator<<(std::ostream& out, const Json& json)
{
    return out << json.dump();
}

}  // namespace base
