#pragma once

#include "views/Kit.h"

namespace views {

/// A number on a coloured dot, which widens with it. It is hidden while the number is 0.
class CountBadge : public Group {
public:
    struct Options {
        std::string picture;  ///< Such as "red-dot.png".
        Point at;
        Color tint = palette::white;
    };

    explicit CountBadge(const Options& options);

    void setCount(int count);

private:
    Image& dot_;
    Text& number_;
};

}  // namespace views
