#include "base/Utf8.h"

#include <algorithm>
#include <bit>

namespace base::utf8 {
namespace {

constexpr std::size_t longestCharacter = 4;

/// 0 for ASCII, 1 for a continuation byte, else the length of the character that the byte starts.
std::size_t leadingOnes(char byte)
{
    return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

std::size_t firstCharacterSize(std::string_view text)
{
    const auto size = leadingOnes(text.front());
    if (size < 2 || size > longestCharacter || size > text.size())
        return 1;
    const bool whole = std::ranges::all_of(text.substr(1, size - 1), [](char byte) { return leadingOnes(byte) == 1; });
    return whole ? size : 1;
}

}  // namespace

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(firstCharacterSize(text));
    return count;
}

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    while (!text.empty()) {
        result.push_back(text.substr(0, firstCharacterSize(text)));
        text.remove_prefix(result.back().size());
    }
    return result;
}

std::string_view prefix(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count)
        end += firstCharacterSize(text.substr(end));
    return text.substr(0, end);
}

std::string_view prefixWithin(std::string_view text, std::size_t bytes)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const auto next = end + firstCharacterSize(text.substr(end));
        if (next > bytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

bool isAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char byte) { return leadingOnes(byte) == 0; });
}

}  // namespace base::utf8
