#pragma once

#include "base/Json.h"

/// A `name` is that of a file in the documents folder. Nothing here fails aloud: what cannot be read gives null or
/// nothing, and what cannot be written stays as it was.
namespace Util {

/// The persisted records have writers of their own, in core/records/Storage.h.
void jsonWrite(const base::Json& value, const std::string& name);
[[nodiscard]] base::Json jsonRead(const std::string& name);

/// Decodes a file of the resource folder.
[[nodiscard]] base::Json jsonFileParser(const std::string& path);

[[nodiscard]] std::optional<std::string> base64Read(const std::string& name);

void rename(const std::string& oldName, const std::string& newName);

}  // namespace Util
