#pragma once

#include "views/Kit.h"

namespace views {

/// Shows how strong a password is, in up to seven segments. Its position is the left end of its track.
class StrengthBar : public Group {
public:
    static constexpr double thickness = 6;

    StrengthBar(Point at, double width);

    /// An empty password leaves the track bare.
    void rate(std::string_view password);

private:
    Rectangle& track_;
    Rectangle& bar_;
};

}  // namespace views
