/*
 * Cuts, replaces and checks texts, partly by bytes and partly by UTF-8 characters. Both split and
 * replaceAll rest on piecesBetween, which returns at least one piece even for an empty text, and
 * both rely on that. The utf8 functions first take the text apart into characters, so they never
 * cut one in the middle.
 */
#include "core/util/Text.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace Util {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix)
{
    // A text shorter than the prefix gives a shorter range, which is never equal. The bytes are
    // taken as unsigned char because std::tolower is undefined for most negative values.
    return std::ranges::equal(text.substr(0, lowerCasePrefix.size()), lowerCasePrefix,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

/// Browsers drop or reinterpret these, so an address with one may not lead where it seems to.
bool isAmbiguousInAddress(unsigned char byte)
{
    return byte <= ' ' || byte == '\x7F' || byte == '\\';
}

std::vector<std::string> piecesBetween(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without shortening the text, so it is
    // ruled out before the search.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is a piece even when empty: "a,b," gives "a", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace

std::string trim(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    // In a text of nothing but white space the search returns npos, and min turns that into the
    // full size, which leaves nothing. The search from the back then gives npos as well, and npos
    // + 1 is 0.
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    std::string trimmed(text.substr(0, text.find_last_not_of(whiteSpace) + 1));
    std::erase(trimmed, ' ');
    return trimmed;
}

std::string removeLineTabAndSpace(std::string_view text)
{
    return trim(text);
}

bool isEmptyString(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement)
{
    std::string result;
    for (const auto& piece : piecesBetween(text, part))
        result.append(piece).append(replacement);
    // The loop puts a replacement behind the last piece too, and this cuts it off. With at least
    // one piece, the size cannot go below 0.
    result.resize(result.size() - replacement.size());
    return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    auto pieces = piecesBetween(text, separator);
    // For an empty text this removes the only piece, so the next step must test for an empty
    // vector before it calls front().
    if (pieces.back().empty())
        pieces.pop_back();
    if (!pieces.empty() && pieces.front().empty())
        pieces.erase(pieces.begin());
    return pieces;
}

std::string utf8sub(std::string_view text, int first, int last)
{
    const auto characters = base::utf8::characters(text);
    const int count = static_cast<int>(characters.size());
    // With 5 characters, -1 becomes 5 and -2 becomes 4.
    const auto fromStart = [count](int position) { return position < 0 ? count + position + 1 : position; };

    std::string result;
    // Both ends are held within the text, so positions outside it do no harm, and a first position
    // behind the last gives "".
    for (int position = std::max(fromStart(first), 1); position <= std::min(fromStart(last), count); ++position)
        result += characters[position - 1];
    return result;
}

std::string utf8replace(std::string_view text, const std::map<std::string, std::string>& replacements)
{
    std::string result;
    for (const std::string_view character : base::utf8::characters(text)) {
        // The search goes by single characters, so a longer key never matches.
        const auto found = replacements.find(std::string(character));
        result += found == replacements.end() ? character : found->second;
    }
    return result;
}

int getStringHashCode(std::string_view text)
{
    // Taking each byte as unsigned keeps the sum the same whether or not char is signed. Order
    // does not count: "ab" and "ba" both give 195.
    return static_cast<int>(
        std::accumulate(text.begin(), text.end(), 0U, [](unsigned sum, unsigned char byte) { return sum + byte; }));
}

std::string extractImageName(std::string_view address)
{
    return std::string(address.substr(address.rfind('/') + 1));  // Without a "/", npos + 1 is 0.
}

std::string extractFacebookImageName(std::string_view address)
{
    const std::string segment = extractImageName(address);
    // Without a "?", rfind returns npos and the whole segment stays.
    return segment.substr(0, segment.rfind('?'));
}

bool isWebAddress(std::string_view text)
{
    if (!startsWithIgnoringCase(text, "http://") && !startsWithIgnoringCase(text, "https://"))
        return false;
    const std::string_view rest = text.substr(text.find("//") + 2);
    const bool hasHost = !rest.empty() && rest.find_first_of("/?#:@") != 0;
    return hasHost && std::ranges::none_of(text, isAmbiguousInAddress);
}

}  // namespace Util
