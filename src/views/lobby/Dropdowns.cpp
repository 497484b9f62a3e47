#include "views/lobby/Dropdowns.h"

#include "views/Controls.h"
#include "views/lobby/FormParts.h"

namespace views {
namespace {

constexpr Color veilColor = palette::black.withAlpha(0.45);

}  // namespace

Dropdowns::Dropdowns() : veil_(addRect({WIDTH, HEIGHT}, screenCenter(), veilColor))
{
    veil_.touch.listen(lifetime(), [this](const Touch& step) {
        if (step.finished())
            arrange(nullptr);
        return true;
    });
    veil_.blockTouches();
    arrange(nullptr);
}

Combobox& Dropdowns::addBox(Combobox::Options options, const Icon& icon, std::function<void()> onChoice)
{
    options.width = formControlWidth;
    options.arrowWidth = STANDARD_SIZE;
    options.backgroundColor = boxColor;
    auto& box = add<Combobox>(std::move(options));
    box.setIconAndTextAlignLeft(getImagePath(icon.name), icon.side);
    box.onChangeValue([&box, onChoice = std::move(onChoice)](std::size_t index) {
        box.setDefaultValueIndex(index);
        if (onChoice)
            onChoice();
    });
    box.comBoBoxEvent.listen(lifetime(),
                             [this, &box](const ComboboxEvent& event) { arrange(event.isShowing ? &box : nullptr); });
    boxes_.insert(boxes_.begin(), &box);
    return box;
}

void Dropdowns::arrange(const Combobox* open)
{
    veil_.setVisible(open != nullptr);
    for (Combobox* box : boxes_) {
        if (box == open)
            veil_.toFront();
        else
            box->closeCombobox();
        box->toFront();
    }
}

}  // namespace views
