/*
 * Reads and writes files through the platform's file service and converts their content to and
 * from JSON. A file that cannot be read and a text that cannot be parsed both end as a null value,
 * so callers cannot tell these cases apart, nor from a file that holds null.
 */
#include "core/util/Files.h"

#include "core/Global.h"
#include "core/util/Encodings.h"
#include "platform/Files.h"

namespace Util {
namespace {

platform::Files& files()
{
    return global().platform.files;
}

base::Json decode(const std::optional<std::string>& text)
{
    return text ? base::Json::parse(*text).value_or(base::Json()) : base::Json();
}

}  // namespace

void jsonWrite(const base::Json& value, const std::string& name)
{
    files().write(name, value.dump() + '\n');
}

base::Json jsonRead(const std::string& name)
{
    return decode(files().read(name));
}

base::Json jsonFileParser(const std::string& path)
{
    return decode(files().readResource(path));
}

std::optional<std::string> base64Read(const std::string& name)
{
    const auto bytes = files().read(name);
    if (!bytes)
        return std::nullopt;
    return encodeBase64(*bytes);
}

void rename(const std::string& oldName, const std::string& newName)
{
    files().rename(oldName, newName);
}

}  // namespace Util
