#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Util {

/// Both strip white space from both ends, and also remove every blank in between.
[[nodiscard]] std::string trim(std::string_view text);
[[nodiscard]] std::string removeLineTabAndSpace(std::string_view text);

/// True for a text of nothing but blanks.
[[nodiscard]] bool isEmptyString(std::string_view text);

/// An empty `part` is found nowhere.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);

/// The pieces between the separators. An empty piece is dropped only when it is the first or the last.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The characters from `first` to `last`. Positions count from 1, and from -1 at the end.
[[nodiscard]] std::string utf8sub(std::string_view text, int first, int last = -1);

/// Replaces each character that is a key of `replacements`.
[[nodiscard]] std::string utf8replace(std::string_view text, const std::map<std::string, std::string>& replacements);

/// The sum of the bytes.
[[nodiscard]] int getStringHashCode(std::string_view text);

/// What follows the last "/". It is no safe file name: check it before it reaches a path.
[[nodiscard]] std::string extractImageName(std::string_view address);

/// The same without the query.
[[nodiscard]] std::string extractFacebookImageName(std::string_view address);

/// An http or https address with a host. Only such an address from outside may be opened, shown or fetched.
[[nodiscard]] bool isWebAddress(std::string_view text);

}  // namespace Util
