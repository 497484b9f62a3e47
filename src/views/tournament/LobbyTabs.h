#pragma once

#include "views/Kit.h"

namespace views::tournament {

/// The bar above the tournament list with its two tabs. A tap on the tab that is not shown asks for it.
class LobbyTabs : public Group {
public:
    enum Tab { TOURNAMENTS = 1, GUIDE = 2 };

    static constexpr double HEIGHT = 30;

    explicit LobbyTabs(Tab active);

    Signal<Tab> changeTab;

    void renderTab(Tab active);

private:
    Tab active_;
    Rectangle* grounds_[2] = {};
};

}  // namespace views::tournament
