/*
 * Stacks a title bar and one button for each entry of the table below, and emits the language of
 * the button that is released.
 */
#include "views/dialogs/ChooseLanguageDialog.h"

#include "views/Controls.h"

namespace views {
namespace {

using core::Language;

constexpr Color barColor{0.92, 0.92, 0.92};
constexpr Color titleColor{0.08, 0.08, 0.08};

// Pointers to members let the names be looked up in MUI when the dialog is made, not when the
// table is.
constexpr std::pair<Language, std::string core::Texts::*> choices[] = {
    {Language::English, &core::Texts::ENGLISH_LABEL},
    {Language::Vietnamese, &core::Texts::VIETNAMESE_LABEL},
    {Language::Chinese, &core::Texts::CHINESE_LABEL},
};

}  // namespace

ChooseLanguageDialog::ChooseLanguageDialog()
{
    const Size rowSize{WIDTH, ROW_HEIGHT};
    // The title lies two rows above the middle, so the three buttons fall one row above it, on it
    // and one row below. A fourth entry would shift that balance.
    Point at = screenCenter() - Point{0, 2 * ROW_HEIGHT};
    addDim(*this);
    addRect(rowSize, at, barColor);
    add<Label>({.text = MUI.LANGUAGE_LABEL, .at = at, .textColor = titleColor});

    for (const auto& [language, name] : choices) {
        at.y += ROW_HEIGHT;
        const auto look = Util::getImageForLanguageButton(language);
        add<Button>({.at = at,
                     .size = rowSize,
                     .images = {look.image, look.overImage},
                     .text = MUI.*name,
                     .textColor = StateColors{look.textColor, look.overTextColor},
                     .onRelease = [this, chosen = language] { dialogEvent.emit(chosen); }});
    }
}

}  // namespace views
