#pragma once

#include "views/Kit.h"

namespace views::caro {

/// Tells a viewer that he only watches: an orange frame inside the screen's edges down to `bottom`, with its mark
/// hanging from the lower right corner. It takes no touches.
class ViewerFrame : public Group {
public:
    explicit ViewerFrame(double bottom);
};

}  // namespace views::caro
