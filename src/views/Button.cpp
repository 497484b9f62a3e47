/*
 * Builds the picture paths of buttons and turns the options into those of the engine's button. The
 * button keeps its set of paths in `images_`, and a change of the set or of the disabled state
 * ends in `setImages`, which alone decides on picture and transparency.
 */
#include "views/Button.h"

#include "core/util/Assets.h"

namespace views {
namespace {

constexpr double disabledAlpha = 0.5;

// The state comes before the suffix: "btn_play", "_hl" and "_en" give "btn_play_hl_en.png".
std::string picturePath(std::string_view name, std::string_view state, std::string_view suffix)
{
    return Util::getImagePath(std::string(name).append(state).append(suffix).append(".png"));
}

StateColors labelColorOf(const Button::Options& options)
{
    // The bright button is recognised by its exact path, so "btn_orange" with a suffix would get
    // the light label.
    const bool isBright = options.images.normal == withHighlight("btn_orange").normal;
    return options.textColor.value_or(isBright ? darkLabel : lightLabel);
}

Button::Options withSteadyLabel(Button::Options options)
{
    // Uses the normal colour for both states, so a default light label stays white while pressed.
    const Color color = labelColorOf(options).normal;
    options.textColor = {color, color};
    return options;
}

}  // namespace

ButtonImages withHighlight(std::string_view name, std::string_view suffix)
{
    return {picturePath(name, "", suffix), picturePath(name, "_hl", suffix)};
}

ButtonImages withoutHighlight(std::string_view name)
{
    return {.normal = picturePath(name, "", "")};
}

ButtonImages withDisabled(std::string_view name)
{
    ButtonImages images = withHighlight(name);
    images.disabled = picturePath(name, "_dis", "");
    return images;
}

// The base class copies the paths it needs before `images_` takes over the whole set, so that move
// has to come last.
Button::Button(Options options)
    : engine::Button({.at = options.at,
                      .size = options.size,
                      .image = options.images.normal,
                      .overImage = options.images.over,
                      .fixedBorder = options.fixedBorder,
                      .fill = options.shape.fill,
                      .stroke = options.shape.stroke,
                      .strokeWidth = options.shape.strokeWidth,
                      .cornerRadius = options.shape.cornerRadius,
                      .label = std::move(options.text),
                      .font = {.size = options.fontSize},
                      .labelColor = labelColorOf(options),
                      .labelAlign = options.labelAlign,
                      .onRelease = std::move(options.onRelease)}),
      images_(std::move(options.images))
{
}

void Button::setDisabled(bool disabled)
{
    disabled_ = disabled;
    setEnabled(!disabled);
    // Hands the button its own set again, just to have picture and transparency chosen for the new
    // flag, which must be set by then.
    setImages(std::move(images_));
}

void Button::setImages(ButtonImages images)
{
    images_ = std::move(images);
    const bool showsDisabled = disabled_ && !images_.disabled.empty();
    // Set on each call, so that enabling the button or giving it a disabled picture also undoes
    // the fading.
    setAlpha(disabled_ && !showsDisabled ? disabledAlpha : 1);
    if (showsDisabled)
        engine::Button::setImages(images_.disabled);
    else
        engine::Button::setImages(images_.normal, images_.over);
}

ToggleButton::ToggleButton(Options options) : Button(withSteadyLabel(std::move(options))) {}

ButtonWithImage::ButtonWithImage(const Options& options) : button(add<Button>(options.button))
{
    // Half the button plus half a STANDARD_SIZE, so a picture of the default size touches the
    // button's edge.
    const Point aside{(options.button.size.width + STANDARD_SIZE) / 2, 0};
    if (!options.leftImage.empty())
        addImage(options.leftImage, options.imageSize, button.position() - aside);
    if (!options.rightImage.empty())
        addImage(options.rightImage, options.imageSize, button.position() + aside);
}

}  // namespace views
