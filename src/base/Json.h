#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// A JSON value. Copies share their content until one of them changes, so it is cheap to pass around.
/// Nothing here throws: asking for what is not there gives null, nothing or an empty range.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    /// Text that nests deeper than this does not decode.
    static constexpr int maxDepth = 64;

    /// Null, which also stands for "absent".
    Json() = default;
    Json(bool value);
    Json(std::int64_t value);
    Json(std::integral auto value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    template <class Enum>
    requires std::is_enum_v<Enum> Json(Enum value) : Json(static_cast<std::int64_t>(value)) {}

    /// `Json::object({{"row", 1}, {"name", "Lan"}})`. Null members are left out.
    static Json object(Object members = {});
    static Json array(Array items = {});

    /// Nothing unless the text is exactly one JSON value.
    static std::optional<Json> parse(std::string_view text);

    /// Compact text with sorted keys. Bytes that are not UTF-8 become U+FFFD.
    std::string dump() const;

    bool isNull() const { return !node_; }
    bool isObject() const;
    bool isArray() const;

    std::optional<bool> asBool() const;
    /// Also a number written like 3.0; never one with a fraction.
    std::optional<std::int64_t> asInteger() const;
    std::optional<double> asNumber() const;
    std::optional<std::string> asString() const;

    const Array& items() const;
    const Object& members() const;

    /// The member of that name, or null.
    const Json& operator[](std::string_view key) const;

    /// Sets a member, or removes it when `value` is null. What was not an object becomes one.
    Json& set(std::string_view key, Json value);

    friend bool operator==(const Json& left, const Json& right);

private:
    struct Node;

    template <class T>
    const T* get() const;

    std::shared_ptr<Node> node_;
};

std::ostream& operator<<(std::ostream& out, const Json& json);

}  // namespace base
