#include "views/Dialog.h"

namespace views {

Rectangle& addDim(Group& parent, double opacity, std::function<void()> onTap)
{
    auto& dim = parent.addRect({WIDTH, 1.5 * HEIGHT}, screenCenter(), palette::black.withAlpha(opacity));
    if (onTap)
        dim.onTap(std::move(onTap));
    dim.blockTouches();
    return dim;
}

}  // namespace views
