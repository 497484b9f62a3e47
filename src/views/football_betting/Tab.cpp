/*
 * Draws a pair of tabs and the bar that holds them, with the background and the close button. A
 * tap selects the tab, redraws the pair and then travels up as a signal, from TabPair's tabTapped
 * to tabChanged of Tabs. Tabs are numbered 1 for left and 2 for right.
 */
#include "views/football_betting/Tab.h"

#include "views/Controls.h"

#include <fmt/core.h>

namespace views::football {
namespace {

constexpr double tabTextSize = 14;
constexpr double closeInset = 22;

// The second image is the active one in either state, so a pressed tab already looks selected.
ButtonImages tabImages(std::string_view side, bool isSelected)
{
    const auto active = fmt::format("tab-{}-activate.png", side);
    return {getImagePath(isSelected ? active : fmt::format("tab-{}-deactivate.png", side)), getImagePath(active)};
}

}  // namespace

TabPair::TabPair(Options options) : options_(std::move(options))
{
    draw();
}

// Redraws without emitting, so code that selects a tab does not set off its own listener.
void TabPair::select(int tab)
{
    options_.selected = tab;
    draw();
}

void TabPair::draw()
{
    // The buttons are built anew each time, as their images and text colour depend on the
    // selection.
    clear();
    const auto& size = options_.tabSize;
    const auto tab = [&](int number, std::string text, std::string_view side, double x) {
        const bool isSelected = options_.selected == number;
        add<ToggleButton>({.at = {x, options_.at.y},
                           .size = size,
                           .images = tabImages(side, isSelected),
                           .text = std::move(text),
                           .fontSize = tabTextSize,
                           .textColor = isSelected ? darkLabel : lightLabel,
                           .onRelease = [this, number] { tap(number); }});
    };
    // The tabs meet at `at.x`: with tabs 100 wide around 180, their centres lie at 130 and 230.
    tab(1, options_.left, "left", options_.at.x - size.width / 2);
    tab(2, options_.right, "right", options_.at.x + size.width / 2);
}

void TabPair::tap(int tab)
{
    if (tab == options_.selected && !options_.reportsSelected)
        return;
    // Selected before the signal, so listeners find the pair already redrawn.
    select(tab);
    tabTapped.emit(tab);
}

Tabs::Tabs(std::string left, std::string right, int selected)
{
    addImage(getImagePath("football_background.jpg"), {WIDTH, HEIGHT}, screenCenter()).blockTouches();
    bar_ = &addGroup();
    bar_->addRect({WIDTH, tabBarHeight}, {}, palette::panel, anchor::TopLeft);
    bar_->addRect({WIDTH, 1}, {0, tabBarHeight - 1}, palette::hairline, anchor::TopLeft);
    tabs_ = &bar_->add<TabPair>({.left = std::move(left),
                                 .right = std::move(right),
                                 .at = {WIDTH / 2, tabBarHeight / 2},
                                 .selected = selected});
    tabs_->tabTapped.listen(lifetime(), [this](int tab) { tabChanged.emit(tab); });
    bar_->add<Button>({.at = {WIDTH - closeInset, tabBarHeight / 2},
                       .images = {getImagePath("btn_close.png"), getImagePath("btn_close_pressed.png")},
                       .onRelease = [this] { closeTapped.emit(); }});
}

}  // namespace views::football
