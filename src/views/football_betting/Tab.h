#pragma once

#include "views/Kit.h"

namespace views::football {

/// The height of the football screens' bar, and so the top of what lies under it.
inline constexpr double tabBarHeight = 44;

/// Two tabs that meet at their centre, 1 on the left and 2 on the right.
class TabPair : public Group {
public:
    struct Options {
        std::string left;
        std::string right;
        Point at;  ///< Where they meet.
        Size tabSize{110, ROW_HEIGHT};
        int selected = 1;
        bool reportsSelected = false;  ///< Also a tap on the selected tab is reported.
    };

    explicit TabPair(Options options);

    /// The tab that was tapped, which is now selected.
    Signal<int> tabTapped;

    [[nodiscard]] int currentSelected() const { return options_.selected; }
    void select(int tab);

private:
    void draw();
    void tap(int tab);

    Options options_;
};

/// The backdrop of the football screens, which takes every touch, and their bar: two tabs and a close button.
class Tabs : public Group {
public:
    Tabs(std::string left, std::string right, int selected = 1);

    /// A tab that was not selected was tapped; it is now.
    Signal<int> tabChanged;
    Signal<> closeTapped;

    [[nodiscard]] int currentSelected() const { return tabs_->currentSelected(); }

    /// The bar, for a button at its left end.
    [[nodiscard]] Group& bar() const { return *bar_; }

private:
    Group* bar_ = nullptr;
    TabPair* tabs_ = nullptr;
};

}  // namespace views::football
