/*
 * Gives the engine's text field the app's standard height, font and colours, with a framed variant
 * and a way to dismiss the keyboard. The framed variant builds its field through the same
 * constructor as a plain one.
 */
#include "views/TextField.h"

#include "core/constants/Device.h"

namespace views {
namespace {

constexpr double framePadding = 5;
constexpr double frameRadius = 3;

/// The fields of Android phones sit a little low.
Point lift()
{
    return {0, Constants::IS_ANDROID && !Constants::IS_HIRES ? 3 : 0};
}

}  // namespace

// Subtracting the lift moves the field up, because y grows downwards.
TextField::TextField(const Options& options)
    : engine::TextField({.at = options.at - lift(),
                         .size = {options.width, STANDARD_SIZE + Constants::TEXTFIELD_HEIGHT_OFFSET},
                         .placeholder = options.placeholder,
                         .font = {.size = Constants::TEXTFIELD_FONTSIZE},
                         .color = COLOR::LIGHT_GRAY,
                         .inputType = options.inputType,
                         .isSecure = options.isSecure,
                         .align = options.align})
{
    // Nothing here sets the colour back to grey, so the text stays black after the first edit.
    userInput.listen(lifetime(), [this](EditPhase phase) {
        if (phase == EditPhase::Began || phase == EditPhase::Ended)
            setColor(COLOR::BLACK);
    });
}

TextField& addFramedField(Group& parent, TextField::Options options, double frameHeight)
{
    parent.addRect({options.width, frameHeight}, options.at, palette::white).setCornerRadius(frameRadius);
    // The frame above has already used the full width. The field loses 5 on either side: a width
    // of 200 leaves 190.
    options.width -= 2 * framePadding;
    return parent.add<TextField>(std::move(options));
}

void hideKeyboard()
{
    engine::runtime().input().setKeyboardFocus(nullptr);
}

}  // namespace views
