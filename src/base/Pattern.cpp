/*
 * Fills printf-like patterns without handing them to a printf. fillPattern copies the text up to
 * each "%", takeMarker reads the marker there, convert writes the next argument, and padded brings
 * it to the marker's width.
 */
#include "base/Pattern.h"

#include "base/Overloaded.h"
#include "base/Utf8.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

namespace base {
namespace {

constexpr int defaultPrecision = 6;
// Limits width and precision to 99. In "%123d" the third digit is left over, so it is no marker
// and stays as text.
constexpr int maxDigits = 2;

struct Marker {
    char padding = ' ';
    std::size_t width = 0;
    int precision = defaultPrecision;
    char conversion = 's';
};

// Gives 0 when no digit follows, so "%.f" has precision 0.
int takeNumber(std::string_view& text)
{
    int number = 0;
    for (int digits = 0; digits < maxDigits && !text.empty() && text[0] >= '0' && text[0] <= '9'; ++digits) {
        number = number * 10 + (text[0] - '0');
        text.remove_prefix(1);
    }
    return number;
}

/// Takes the marker whose "%" stood just before `pattern`, if there is one.
std::optional<Marker> takeMarker(std::string_view& pattern)
{
    // Reads from a copy, so `pattern` moves on only when the whole marker is valid.
    auto rest = pattern;
    // The zero is not removed here and counts as a digit of the width: "%02d" gives padding '0'
    // and width 2.
    Marker marker{.padding = rest.starts_with('0') ? '0' : ' '};
    marker.width = static_cast<std::size_t>(takeNumber(rest));
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        marker.precision = takeNumber(rest);
    }
    // Any result but 0 fails, which covers npos when the pattern has ended.
    if (rest.find_first_of("sdf") != 0)
        return std::nullopt;
    marker.conversion = rest.front();
    pattern = rest.substr(1);
    return marker;
}

std::string convert(const Marker& marker, const PatternArgument& argument)
{
    const auto fixed = [&](double number) { return fmt::format("{:.{}f}", number, marker.precision); };
    // The argument's type comes first, then the conversion. A text ignores the conversion, while
    // 2.7 gives "2" for %d and "2.7" for %s.
    return std::visit(Overloaded{
                          [](std::string_view text) { return std::string(text); },
                          [&](std::int64_t number) {
                              return marker.conversion == 'f' ? fixed(static_cast<double>(number))
                                                              : std::to_string(number);
                          },
                          [&](double number) {
                              if (marker.conversion == 'f')
                                  return fixed(number);
                              return numberText(marker.conversion == 'd' ? std::trunc(number) : number);
                          },
                      },
                      argument.value);
}

std::string padded(std::string text, const Marker& marker)
{
    // Zeros go after a minus sign, so -5 in "%03d" becomes "-05". A text that is already too long
    // is not cut.
    if (const auto length = utf8::length(text); length < marker.width)
        text.insert(marker.padding == '0' && text.starts_with('-') ? 1 : 0, marker.width - length, marker.padding);
    return text;
}

}  // namespace

std::string numberText(double number)
{
    if (number == 0)
        return "0";  // Never "-0".
    // Whole numbers need the fixed form, because 14 significant digits would turn large ones into
    // exponents.
    return std::trunc(number) == number ? fmt::format("{:.0f}", number) : fmt::format("{:.14g}", number);
}

std::string fillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments)
{
    std::string result;
    const auto* next = arguments.begin();
    // Each search covers only what is left of the pattern, so a "%" inside an argument is never
    // read as a marker.
    for (auto percent = pattern.find('%'); percent != std::string_view::npos; percent = pattern.find('%')) {
        result += pattern.substr(0, percent);
        pattern.remove_prefix(percent + 1);
        if (const auto marker = takeMarker(pattern)) {
            if (next != arguments.end())
                result += padded(convert(*marker, *next++), *marker);
        } else {
            result += '%';
            // Drops the second "%" of "%%", which would otherwise start a marker of its own.
            pattern.remove_prefix(pattern.starts_with('%') ? 1 : 0);
        }
    }
    return result += pattern;
}

}  // namespace base
