#pragma once

#include "views/Kit.h"

namespace views {

/// A veil that shows a newcomer round a screen, and takes every touch until it is dismissed.
class Hint : public Group {
public:
    /// Fades out and removes the hint. Does nothing in its first two seconds, which are for reading it.
    void dismiss();

protected:
    /// A picture at the left or the right edge, half way down, with a text beneath.
    struct Pointer {
        Align side = Align::Left;
        std::string picture;
        Size size;
        double inset = 0;  ///< Of the picture, from the edge.
        std::string text;
    };

    explicit Hint(double opacity);

    void addPointer(const Pointer& pointer);

private:
    void allowDismissal();

    bool isDismissable_ = false;
};

}  // namespace views
