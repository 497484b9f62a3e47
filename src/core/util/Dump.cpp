/*
 * Writes a JSON value as one line in the style of a Lua table. tostring joins the entries and
 * val_to_str calls it again for nested lists and records, so the recursion goes as deep as the
 * value does.
 */
#include "core/util/Dump.h"

#include "base/Pattern.h"
#include "core/util/Text.h"

#include <algorithm>
#include <cctype>

namespace Util::table {
namespace {

std::string quoted(std::string_view text)
{
    const std::string line = replaceAll(text, "\n", "\\n");
    // Single quotes save the escaping when the text has double quotes and no single ones: say "hi"
    // becomes 'say "hi"'. With both kinds, the double quotes are escaped instead.
    if (line.find('"') != std::string::npos && line.find('\'') == std::string::npos)
        return '\'' + line + '\'';
    return '"' + replaceAll(line, "\"", "\\\"") + '"';
}

std::string val_to_str(const base::Json& value)
{
    if (const auto text = value.asString())
        return quoted(*text);
    if (const auto number = value.asNumber())
        return base::numberText(*number);
    return value.isArray() || value.isObject() ? tostring(value) : value.dump();
}

std::string key_to_str(const std::string& key)
{
    // The character is taken as unsigned because isalnum is undefined for negative values, which
    // bytes beyond ASCII can have. "2a", "x y" and an empty key are not names and go into
    // brackets.
    const auto isOfAName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    const bool isName = !key.empty() && std::ranges::all_of(key, isOfAName) && !std::isdigit(key.front());
    return isName ? key : '[' + quoted(key) + ']';
}

}  // namespace

std::string tostring(const base::Json& record)
{
    std::string items;
    const auto add = [&items](const std::string& item) { items.append(items.empty() ? "" : ",").append(item); };
    for (const auto& item : record.items())
        add(val_to_str(item));
    for (const auto& [key, value] : record.members())
        add(key_to_str(key) + '=' + val_to_str(value));
    return '{' + items + '}';
}

}  // namespace Util::table
