/*
 * Derives the screen-dependent measures of a run and publishes them through read-only references
 * into one struct. loadLayout fills that struct step by step, with later steps reading earlier
 * results through those references, and ends by having the Caro board's measures calculated from
 * them. It relies on the device constants, so they must be loaded first.
 */
#include "core/constants/Layout.h"

#include "core/constants/Device.h"
#include "core/constants/Gomoku.h"
#include "core/constants/Load.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Constants {
namespace {

struct TextFieldMeasures {
    double height = 22;
    double fontSize = 12;
    double heightOffset = 0;
};

struct Measures {
    engine::Point origin;
    engine::Point margin;
    engine::Size size;
    engine::Point center;
    TextFieldMeasures textField;
    double shortestSlide = 0;
    double longestSlide = 0;
    double slidingRange = 0;
    double boardTop = 0;
    double gridTop = 0;
} measures;

/// The height that these devices keep for a bar of their own.
double reservedHeight()
{
    // This comes off HEIGHT before anything is centred, so what is centred on these devices moves
    // up by 5.5.
    return DEVICE == "Kindle Fire" || DEVICE == "KFTT" || DEVICE == "WFJWI" ? 11 : 0;
}

/// From 1, or 0 for an unknown class.
double densityLevel(std::string_view densityClass)
{
    constexpr auto classes = std::to_array<std::string_view>({"ldpi", "mdpi", "hdpi", "xhdpi", "xxhdpi", "tvdpi"});
    const auto* found = std::ranges::find(classes, densityClass);
    return found == classes.end() ? 0 : static_cast<double>(found - classes.begin() + 1);
}

TextFieldMeasures measureTextField(std::string_view densityClass)
{
    TextFieldMeasures field;
    if (IS_ANDROID) {
        const double level = densityLevel(densityClass);
        // For "xhdpi", level 4, the height is 22 + 8 = 30 and the font size 14. An unknown class
        // keeps 22 and gets 10.
        field = {.height = field.height + 2 * level, .fontSize = 10 + level, .heightOffset = 2};
    }
    // Applied on top of the Android values: "xhdpi" goes from 30 and 14 to 26 and 28.
    if (IS_HIRES) {
        field.height -= 4;
        field.fontSize *= 2;
    }
    return field;
}

}  // namespace

const double& ORIGIN_X = measures.origin.x;
const double& ORIGIN_Y = measures.origin.y;
const double& ABS_ORIGIN_X = measures.margin.x;
const double& ABS_ORIGIN_Y = measures.margin.y;
const double& WIDTH = measures.size.width;
const double& HEIGHT = measures.size.height;
const double& CENTER_X = measures.center.x;
const double& CENTER_Y = measures.center.y;
const double& TEXTFIELD_HEIGHT = measures.textField.height;
const double& TEXTFIELD_FONTSIZE = measures.textField.fontSize;
const double& TEXTFIELD_HEIGHT_OFFSET = measures.textField.heightOffset;
const double& MIMIMUM_SLIDE_LENGTH_TOLERANCE_LEFT = measures.shortestSlide;
const double& MIMIMUM_SLIDE_LENGTH_TOLERANCE_RIGHT = measures.shortestSlide;
const double& MAXIMUN_SLIDE_LENGHT_TOLERANCE_LEFT = measures.longestSlide;
const double& MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT = measures.longestSlide;
const double& LIMITED_RANGE_FOR_SLIDING = measures.slidingRange;
const double& BOARD_IMG_Y = measures.boardTop;
const double& BoardY = measures.gridTop;

void loadLayout(const engine::Rect& screen, std::string_view densityClass)
{
    measures.origin = screen.corner();
    measures.margin = {std::abs(screen.x), std::abs(screen.y)};
    measures.size = {screen.width, screen.height - reservedHeight()};
    // WIDTH and HEIGHT refer to the size set just above, so these two lines must keep their order.
    measures.center = {WIDTH / 2, HEIGHT / 2};
    measures.textField = measureTextField(densityClass);

    // The other two limits are derived from this one, which is about 52 % of the width.
    measures.shortestSlide = 4.7 * WIDTH / 9;
    measures.longestSlide = WIDTH - measures.shortestSlide;
    measures.slidingRange = 3 * measures.shortestSlide / 5;

    // With the corner at -44 and a height of 568, the picture starts at -44 + 109 = 65 and the
    // grid at 87.
    measures.boardTop = ORIGIN_Y + (HEIGHT - BOARD_IMG_HEIGHT) / 2;
    measures.gridTop = measures.boardTop + 22;
    // Must come last, since it reads the WIDTH and BOARD_IMG_Y set above.
    calculateGomokuValues();
}

void enlargeTextFieldFont(double points)
{
    // Repeated calls add up.
    measures.textField.fontSize += points;
}

}  // namespace Constants
