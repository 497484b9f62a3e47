#pragma once

#include "engine/Geometry.h"

namespace engine {

/// Red, green, blue and alpha from 0 to 1. A channel given above 1 is on the scale of 255; if that is red, green or
/// blue, so are the other two, which keeps (255, 158, 1) an orange.
struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    /// Fully transparent.
    constexpr Color() = default;
    constexpr Color(Number auto red, Number auto green, Number auto blue) : Color(red, green, blue, 1) {}
    constexpr Color(Number auto red, Number auto green, Number auto blue, Number auto alpha)
        : Color(Channels{double(red), double(green), double(blue), double(alpha)})
    {
    }

    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb)
    {
        return {(rgb >> 16U & 0xFFU) / 255.0, (rgb >> 8U & 0xFFU) / 255.0, (rgb & 0xFFU) / 255.0};
    }

    [[nodiscard]] constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }

    friend constexpr bool operator==(Color, Color) = default;

private:
    struct Channels {
        double red, green, blue, alpha;

        [[nodiscard]] constexpr double full() const { return red > 1 || green > 1 || blue > 1 ? 255 : 1; }
    };

    constexpr explicit Color(const Channels& given)
        : red(share(given.red, given.full())), green(share(given.green, given.full())),
          blue(share(given.blue, given.full())), alpha(share(given.alpha, given.alpha > 1 ? 255 : 1))
    {
    }

    static constexpr float share(double value, double full) { return static_cast<float>(value / full); }
};

/// The colours of the app's look, for what is drawn without a picture.
namespace palette {
inline constexpr Color clear{};
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color lacquer = Color::hex(0x1B1210);
inline constexpr Color lacquerLight = Color::hex(0x2E1C17);
inline constexpr Color panel = Color::hex(0x1F1D1E);
inline constexpr Color gold = Color::hex(0xFFCB48);
inline constexpr Color hairline = gold.withAlpha(0.25);
inline constexpr Color amber = Color::hex(0xF29E00);
inline constexpr Color ruby = Color::hex(0xC62828);
inline constexpr Color ink = Color::hex(0x16324A);
inline constexpr Color jade = Color::hex(0x2E9E6B);
inline constexpr Color wood = Color::hex(0xE6BF83);
inline constexpr Color ivory = Color::hex(0xFBECCB);
}  // namespace palette

}  // namespace engine
