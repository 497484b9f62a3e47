#pragma once

#include <string>
#include <string_view>

namespace Util {

[[nodiscard]] std::string encodeBase64(std::string_view bytes);
[[nodiscard]] std::string decodeBase64(std::string_view text);

/// As in a web form: a blank is "+", and a line ends with CR and LF.
[[nodiscard]] std::string url_encode(std::string_view text);
[[nodiscard]] std::string url_decode(std::string_view text);

}  // namespace Util
