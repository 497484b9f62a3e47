#include "core/util/Text.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace Util {
namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerCasePrefix)
{
    return std::ranges::equal(text.substr(0, lowerCasePrefix.size()), lowerCasePrefix,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

/// Browsers drop or reinterpret these, so an address with one may not lead where it seems to.
bool isAmbiguousInAddress(unsigned char byte)
{
    return byte <= ' ' || byte == '\x7F' || byte == '\\';
}

}  // namespace

std::string trim(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    std::string trimmed(text.substr(0, text.find_last_not_of(whiteSpace) + 1));
    std::erase(trimmed, ' ');
    return trimmed;
}

bool isEmptyString(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

int getStringHashCode(std::string_view text)
{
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
