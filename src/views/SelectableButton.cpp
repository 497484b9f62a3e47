#include "views/SelectableButton.h"

namespace views {

SelectableButton::SelectableButton(const Options& options) : ToggleButton(options), images_(options.images)
{
    released.listen(lifetime(), [this] { setSelected(!isSelected_); });
}

void SelectableButton::setSelected(bool selected)
{
    if (selected == isSelected_)
        return;
    isSelected_ = selected;
    setImages(selected ? ButtonImages{.normal = images_.over} : images_);
    buttonEvent.emit(selected);
}

SelectableButton& RadioButtons::addChoice(const Button::Options& options, std::function<void()> onSelected)
{
    auto& button = add<SelectableButton>(options);
    buttons_.push_back(&button);
    button.buttonEvent.listen(lifetime(), [this, &button, onSelected = std::move(onSelected)](bool selected) {
        button.setEnabled(!selected);
        if (!selected)
            return;
        for (auto* other : buttons_) {
            if (other != &button)
                other->reset();
        }
        onSelected();
    });
    return button;
}

}  // namespace views
