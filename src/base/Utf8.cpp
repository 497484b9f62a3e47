/*
 * Splits text into characters by looking at the leading one bits of its bytes.
 * `firstCharacterSize` is the single step by which the other functions count, cut and list; it
 * gives at least 1, so their loops end on any input. The checks for controls and formatting go on
 * to decode each character into its code point.
 */
#include "base/Utf8.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace base::utf8 {
namespace {

constexpr std::size_t longestCharacter = 4;

/// 0 for ASCII, 1 for a continuation byte, else the length of the character that the byte starts.
std::size_t leadingOnes(char byte)
{
    // `std::countl_one` takes unsigned types only, hence the first cast.
    return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

// Needs text that is not empty, since it reads the front byte. A lead byte whose continuation
// bytes are missing or wrong stands alone: the bytes E2 82 give 1, then 82 gives 1 again, so
// `length` counts 2.
std::size_t firstCharacterSize(std::string_view text)
{
    const auto size = leadingOnes(text.front());
    if (size < 2 || size > longestCharacter || size > text.size())
        return 1;
    const bool whole = std::ranges::all_of(text.substr(1, size - 1), [](char byte) { return leadingOnes(byte) == 1; });
    return whole ? size : 1;
}

/// The code point of a whole character, as `firstCharacterSize` finds it; a stray byte has none.
std::optional<char32_t> codePoint(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1)
        return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
    // The mask strips the length bits from the lead byte, and each further byte adds six bits. For
    // E2 82 AC the size is 3 and the mask 0x0F: 0x2, then 0x82, then 0x20AC.
    char32_t point = lead & (0x7FU >> character.size());
    for (const char byte : character.substr(1))
        point = (point << 6) | (static_cast<unsigned char>(byte) & 0x3FU);
    return point;
}

bool isControl(char32_t point)
{
    // The second range is DEL together with the controls from 0x80 to 0x9F.
    return point < 0x20 || (point >= 0x7F && point < 0xA0);
}

bool isFormat(char32_t point)
{
    static constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
        {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    return std::ranges::any_of(ranges,
                               [point](const auto& range) { return point >= range.first && point <= range.second; });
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
    // A `count` beyond the end gives the whole text.
    for (; count > 0 && end < text.size(); --count)
        end += firstCharacterSize(text.substr(end));
    return text.substr(0, end);
}

std::string_view prefixWithin(std::string_view text, std::size_t bytes)
{
    std::size_t end = 0;
    while (end < text.size()) {
        const auto next = end + firstCharacterSize(text.substr(end));
        // A character that would cross the limit is left out whole. With characters of 1, 3 and 3
        // bytes and a limit of 5, `end` goes to 1, then 4, and stops because `next` is 7.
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

bool holdsControlOrFormat(std::string_view text)
{
    return std::ranges::any_of(characters(text), [](std::string_view character) {
        const auto point = codePoint(character);
        // A stray byte has no code point and so does not count as either.
        return point && (isControl(*point) || isFormat(*point));
    });
}

std::string isolated(std::string_view name)
{
    constexpr std::string_view firstStrongIsolate = "\u2068";
    constexpr std::string_view popDirectionalIsolate = "\u2069";
    std::string kept;
    for (const auto character : characters(name)) {
        // Stray bytes are dropped along with the controls; format characters stay.
        if (const auto point = codePoint(character); !point || !isControl(*point))
            kept += character;
    }
    // Tested after the removal, so a name that was ASCII apart from dropped bytes gets no marks,
    // nor does an empty one.
    if (isAscii(kept))
        return kept;
    return std::string(firstStrongIsolate).append(kept).append(popDirectionalIsolate);
}

}  // namespace base::utf8
