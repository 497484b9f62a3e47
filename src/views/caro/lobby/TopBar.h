#pragma once

#include "views/Kit.h"

namespace views {
class Label;
}

namespace views::caro {

/// The dark strip at the top of the Caro lobby: the way home, the number of tables listed and the filter switch.
class TopBar : public Group {
public:
    static constexpr double height = ROW_HEIGHT;

    TopBar();

    Signal<> backPressed;
    Signal<> filterPressed;

    void updateTotalAmountText(std::size_t tables);

private:
    Label* count_ = nullptr;
};

}  // namespace views::caro
