#pragma once

#include "views/Kit.h"

namespace views {

/// Points a newcomer to the two side panes of the home screen, and takes every touch until it is dismissed.
class HomeHint : public Group {
public:
    HomeHint();

    /// Fades out and removes the hint. Does nothing in its first two seconds, which are for reading it.
    void dismiss();

private:
    void addPointer(const std::string& picture, Size size, const std::string& text, Align side);
    void allowDismissal();

    bool isDismissable_ = false;
};

}  // namespace views
