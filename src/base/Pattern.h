#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace base {

/// A number as it is joined to text: "1500" when whole, else up to 14 significant digits ("1.5").
std::string numberText(double number);

/// A text or a number for a pattern's marker.
struct PatternArgument {
    PatternArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    PatternArgument(double number) : value(number) {}
    PatternArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, double, std::string_view> value;
};

std::string fillPattern(std::string_view pattern, std::initializer_list<PatternArgument> arguments);

/// Fills the markers %s, %d and %f, which may carry a width and a precision ("%02d", "%.1f"), in order; "%%" is "%".
/// No pattern can do harm: any argument suits any marker, a marker without an argument is left empty, spare
/// arguments are ignored, and a "%" that starts no marker stays.
template <class... Arguments>
std::string formatPattern(std::string_view pattern, const Arguments&... arguments)
{
    return fillPattern(pattern, {PatternArgument(arguments)...});
}

}  // namespace base
