#pragma once

#include <string_view>
#include <vector>

/// Measures and cuts text by characters. Any bytes are accepted: one that belongs to no character counts as one.
/// Results are views of the text that was passed in.
namespace base::utf8 {

std::size_t length(std::string_view text);

std::vector<std::string_view> characters(std::string_view text);

/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);

/// As many whole characters from the start as fit into `bytes`.
std::string_view prefixWithin(std::string_view text, std::size_t bytes);

bool isAscii(std::string_view text);

}  // namespace base::utf8
