/*
 * Holds the parts of the record codecs that need no template. Each basic type's read passes an
 * optional to assign, which leaves the value alone when it is empty.
 */
#include "base/Record.h"

namespace base {
namespace {

template <class T>
bool assign(std::optional<T> source, T& value)
{
    if (source)
        value = std::move(*source);
    return source.has_value();
}

}  // namespace

void FieldWriter::unknown(const Json& others)
{
    for (const auto& [key, value] : others.members()) {
        // What the record has already written wins over a leftover of the same name.
        if (object_[key].isNull())
            object_.set(key, value);
    }
}

void FieldReader::unknown(Json& others) const
{
    // The copy shares its node until the first set, which leaves object_ unchanged.
    Json rest = object_;
    for (const auto key : listed_)
        rest.set(key, {});
    others = rest.members().empty() ? Json() : rest;
}

const Json& FieldReader::take(std::string_view key)
{
    // Stores only a view, so the key's text must outlive the reader.
    listed_.push_back(key);
    return object_[key];
}

bool JsonCodec<Json>::read(const Json& json, Json& value)
{
    return assign(json.isNull() ? std::nullopt : std::optional(json), value);
}

bool JsonCodec<bool>::read(const Json& json, bool& value)
{
    return assign(json.asBool(), value);
}

bool JsonCodec<double>::read(const Json& json, double& value)
{
    return assign(json.asNumber(), value);
}

bool JsonCodec<std::string>::read(const Json& json, std::string& value)
{
    return assign(json.asString(), value);
}

}  // namespace base
