#pragma once

#include <string>
#include <string_view>

namespace Util {

/// Strips white space from both ends, and also removes every blank in between.
[[nodiscard]] std::string trim(std::string_view text);

/// True for a text of nothing but blanks.
[[nodiscard]] bool isEmptyString(std::string_view text);

/// The sum of the bytes.
[[nodiscard]] int getStringHashCode(std::string_view text);

/// What follows the last "/". It is no safe file name: check it before it reaches a path.
[[nodiscard]] std::string extractImageName(std::string_view address);

/// The same without the query.
[[nodiscard]] std::string extractFacebookImageName(std::string_view address);

/// An http or https address with a host. Only such an address from outside may be opened, shown or fetched.
[[nodiscard]] bool isWebAddress(std::string_view text);

}  // namespace Util
