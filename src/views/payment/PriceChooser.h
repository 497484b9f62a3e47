#pragma once

#include "views/Kit.h"

namespace engine {
class ListView;
}

namespace views {

class Label;

/// One way to pay, as the chooser shows it.
struct PriceChoice {
    std::string boxPrice;  ///< In the closed box.
    std::string rowPrice;  ///< In the open list.
    std::string boxRuby;
    std::string rowRuby;
    std::int64_t points = 0;
};

/// A box with the chosen price, which opens a list of all of them, and a box with the Ruby and VIP points that the
/// price brings. The first price is chosen at first.
class PriceChooser : public Group {
public:
    /// `top` is the upper edge of the price box.
    PriceChooser(double top, std::vector<PriceChoice> choices);

    [[nodiscard]] std::size_t chosen() const { return chosen_; }

    /// True as the list opens, false as it closes.
    Signal<bool> listShown;

    /// At every touch on a row of the open list, before a release or tap chooses it.
    Signal<> rowTouched;

private:
    void show();
    void openList();
    void closeList();

    std::vector<PriceChoice> choices_;
    std::size_t chosen_ = 0;
    double top_;
    Label* price_ = nullptr;
    Label* ruby_ = nullptr;
    Label* points_ = nullptr;
    Handle<Image> stone_;
    Handle<Group> list_;
};

}  // namespace views
