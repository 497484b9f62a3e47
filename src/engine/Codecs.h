#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In lower-case hexadecimal.
[[nodiscard]] std::string md5Hex(std::string_view bytes);

[[nodiscard]] std::string base64(std::string_view bytes);
[[nodiscard]] std::string base64Decoded(std::string_view text);

/// Escapes everything but letters, digits and "-._~", for one segment or query value of a URL.
[[nodiscard]] std::string percentEncoded(std::string_view text);
[[nodiscard]] std::string percentDecoded(std::string_view text);

}  // namespace engine
