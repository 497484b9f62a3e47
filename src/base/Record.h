#pragma once

#include "base/Json.h"

#include <algorithm>
#include <chrono>
#include <utility>

// A record lists its fields once, and that list serves reading and writing:
//
//     struct Seat {
//         std::string username;
//         std::optional<int> level;
//         base::Json others;
//
//         void fields(auto& field)
//         {
//             field("username", username);
//             field("level", level);
//             field.unknown(others);  // only in a record that must keep the keys it does not list
//         }
//     };
//
// A field that is missing or of the wrong type keeps its default; `readWholeJson` reads only what has no wrong type in
// it. An empty optional is left out when writing.

namespace base {

/// How a type becomes JSON and back. Specialise it to adapt a type of your own:
///
///     static Json write(const T& value);
///     static bool read(const Json& json, T& value);  // false, leaving `value` alone, when `json` is no T
template <class T>
struct JsonCodec;

template <class T>
Json toJson(const T& value)
{
    return JsonCodec<T>::write(value);
}

/// Reads over `value`: a record keeps the fields that `json` lacks. False when `json` is no T.
template <class T>
bool readJson(const Json& json, T& value)
{
    return JsonCodec<T>::read(json, value);
}

/// A default T when `json` is no T; ask for an std::optional<T> to tell the two apart.
template <class T>
T fromJson(const Json& json)
{
    T value{};
    readJson(json, value);
    return value;
}

/// Whether all of `json` reads as the type of `like`: false when a field, item or member of it is of the wrong type,
/// so that a reading would keep a default or leave something out. A missing field is no fault, nor is a key that a
/// record does not list. Specialise it beside a JsonCodec whose reading leaves things out.
template <class T>
struct JsonShape {
    static bool fits(const Json& json, const T&)
    {
        T value{};
        return readJson(json, value);
    }
};

/// Reads over `value` as `readJson` does, but only when all of `json` reads: false, leaving `value` alone, otherwise.
template <class T>
bool readWholeJson(const Json& json, T& value)
{
    return JsonShape<T>::fits(json, value) && readJson(json, value);
}

/// The `field` that a record's `fields` is given for writing.
class FieldWriter {
public:
    template <class T>
    void operator()(std::string_view key, const T& value)
    {
        object_.set(key, toJson(value));
    }

    void unknown(const Json& others);

    const Json& object() const { return object_; }

private:
    Json object_ = Json::object();
};

/// The `field` that a record's `fields` is given for reading.
class FieldReader {
public:
    explicit FieldReader(const Json& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view key, T& value)
    {
        readJson(take(key), value);
    }

    /// Collects the keys that were not listed, so it comes last.
    void unknown(Json& others) const;

private:
    const Json& take(std::string_view key);

    const Json& object_;
    std::vector<std::string_view> listed_;
};

template <class T>
concept Record = requires(T& record, FieldReader& reader)
{
    record.fields(reader);
};

/// The `field` that a record's `fields` is given by `JsonShape`.
class FieldShapes {
public:
    explicit FieldShapes(const Json& object) : object_(object) {}

    template <class T>
    void operator()(std::string_view key, const T& value)
    {
        const Json& member = object_[key];
        fit_ = fit_ && (member.isNull() || JsonShape<T>::fits(member, value));
    }

    void unknown(const Json&) const {}

    bool fit() const { return fit_; }

private:
    const Json& object_;
    bool fit_ = true;
};

template <Record T>
struct JsonCodec<T> {
    static Json write(const T& record)
    {
        FieldWriter writer;
        const_cast<T&>(record).fields(writer);  // The writer only looks.
        return writer.object();
    }

    static bool read(const Json& json, T& record)
    {
        if (!json.isObject())
            return false;
        FieldReader reader(json);
        record.fields(reader);
        return true;
    }
};

template <Record T>
struct JsonShape<T> {
    static bool fits(const Json& json, const T& record)
    {
        if (!json.isObject())
            return false;
        FieldShapes shapes(json);
        const_cast<T&>(record).fields(shapes);  // The shapes only look.
        return shapes.fit();
    }
};

template <>
struct JsonCodec<Json> {
    static Json write(const Json& value) { return value; }
    static bool read(const Json& json, Json& value);
};

template <>
struct JsonCodec<bool> {
    static Json write(bool value) { return value; }
    static bool read(const Json& json, bool& value);
};

template <>
struct JsonCodec<double> {
    static Json write(double value) { return value; }
    static bool read(const Json& json, double& value);
};

template <>
struct JsonCodec<std::string> {
    static Json write(const std::string& value) { return value; }
    static bool read(const Json& json, std::string& value);
};

/// A number that does not fit is of the wrong type.
template <std::integral T>
struct JsonCodec<T> {
    static Json write(T value) { return value; }

    static bool read(const Json& json, T& value)
    {
        const auto integer = json.asInteger();
        if (!integer || !std::in_range<T>(*integer))
            return false;
        value = static_cast<T>(*integer);
        return true;
    }
};

/// Travels as its number; one without a name is kept.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    static Json write(T value) { return value; }

    static bool read(const Json& json, T& value)
    {
        std::underlying_type_t<T> number{};
        if (!readJson(json, number))
            return false;
        value = static_cast<T>(number);
        return true;
    }
};

/// Travels as a count of its own unit; a fraction is dropped.
template <class Rep, class Period>
struct JsonCodec<std::chrono::duration<Rep, Period>> {
    using Duration = std::chrono::duration<Rep, Period>;

    /// Small enough that no conversion down to microseconds overflows.
    static constexpr double longest = 1e12 * Period::den / Period::num;

    static Json write(Duration value) { return value.count(); }

    static bool read(const Json& json, Duration& value)
    {
        const auto count = json.asNumber();
        if (!count || *count > longest || *count < -longest)
            return false;
        value = Duration(static_cast<Rep>(*count));
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json write(const std::optional<T>& value) { return value ? toJson(*value) : Json(); }

    static bool read(const Json& json, std::optional<T>& value)
    {
        T content{};
        if (!readJson(json, content))
            return false;
        value = std::move(content);
        return true;
    }
};

template <class T>
struct JsonShape<std::optional<T>> {
    static bool fits(const Json& json, const std::optional<T>&) { return JsonShape<T>::fits(json, T{}); }
};

/// Items of the wrong type are left out.
template <class T>
struct JsonCodec<std::vector<T>> {
    static Json write(const std::vector<T>& values)
    {
        Json::Array items;
        for (const T& value : values)
            items.push_back(toJson(value));
        return Json::array(std::move(items));
    }

    static bool read(const Json& json, std::vector<T>& values)
    {
        if (!json.isArray())
            return false;
        values.clear();
        for (const Json& item : json.items()) {
            if (T value{}; readJson(item, value))
                values.push_back(std::move(value));
        }
        return true;
    }
};

template <class T>
struct JsonShape<std::vector<T>> {
    static bool fits(const Json& json, const std::vector<T>&)
    {
        T like{};
        return json.isArray() &&
               std::ranges::all_of(json.items(), [&](const Json& item) { return JsonShape<T>::fits(item, like); });
    }
};

/// Keys are texts, or numbers and enums written as text. Members of the wrong type are left out.
template <class Key, class T, class Order>
struct JsonCodec<std::map<Key, T, Order>> {
    static Json write(const std::map<Key, T, Order>& values)
    {
        auto object = Json::object();
        for (const auto& [key, value] : values) {
            if constexpr (std::same_as<Key, std::string>)
                object.set(key, toJson(value));
            else
                object.set(toJson(key).dump(), toJson(value));
        }
        return object;
    }

    static bool read(const Json& json, std::map<Key, T, Order>& values)
    {
        if (!json.isObject())
            return false;
        values.clear();
        for (const auto& [text, member] : json.members()) {
            Key key{};
            if (T value{}; readJson(nameOf(text), key) && readJson(member, value))
                values.emplace(std::move(key), std::move(value));
        }
        return true;
    }

    static Json nameOf(const std::string& text)
    {
        return std::same_as<Key, std::string> ? Json(text) : Json::parse(text).value_or(Json());
    }
};

template <class Key, class T, class Order>
struct JsonShape<std::map<Key, T, Order>> {
    static bool fits(const Json& json, const std::map<Key, T, Order>&)
    {
        T like{};
        return json.isObject() && std::ranges::all_of(json.members(), [&](const auto& member) {
                   return JsonShape<Key>::fits(JsonCodec<std::map<Key, T, Order>>::nameOf(member.first), Key{}) &&
                          JsonShape<T>::fits(member.second, like);
               });
    }
};

}  // namespace base
