/*
 * Joins a dim and an `EntryBar` to one signal; the popup only reports, and does not close itself
 * here.
 */
#include "views/widget/TextFieldPopup.h"

#include "views/widget/EntryBar.h"

namespace views {
namespace {

constexpr double dimOpacity = 0.5;

}  // namespace

TextFieldPopup::TextFieldPopup(Options options)
{
    const auto cancel = [this] { popupEvent.emit({.type = PopupEvent::Type::Cancel}); };
    addDim(*this, dimOpacity, cancel);
    bar_ = &add<EntryBar>({.placeholder = std::move(options.placeholder),
                           .inputType = options.inputType,
                           .isSecure = options.isSecure,
                           .onBack = cancel,
                           .onEnter = [this] { enter(); }});
    bar_->setY(options.yTextField);
    bar_->field().focus();
}

void TextFieldPopup::enter()
{
    // After only blanks nothing is emitted, yet the field is already empty and the keyboard gone.
    if (auto text = bar_->takeText())
        popupEvent.emit({PopupEvent::Type::Enter, std::move(*text)});
}

}  // namespace views
