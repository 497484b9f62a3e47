#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Measures and cuts text by characters. Any bytes are accepted: one that belongs to no character counts as one.
/// Views that are returned are views of the text that was passed in.
namespace base::utf8 {

std::size_t length(std::string_view text);

std::vector<std::string_view> characters(std::string_view text);

/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);

/// As many whole characters from the start as fit into `bytes`.
std::string_view prefixWithin(std::string_view text, std::size_t bytes);

bool isAscii(std::string_view text);

/// Whether the text holds a character of the Unicode categories Cc (controls, NUL included) or Cf (invisible
/// formatting, such as the direction overrides and the zero-width blank), which a name must not hold, lest it pass for
/// another.
bool holdsControlOrFormat(std::string_view text);

/// A name to stand beside other text: without its controls, and between the marks that isolate it in the
/// bidirectional order unless it is ASCII, so that it can reorder nothing around it.
std::string isolated(std::string_view name);

}  // namespace base::utf8
