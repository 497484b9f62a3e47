/*
 * Builds two equal tabs and recolours their grounds when the shown tab changes. A tap does not
 * switch by itself: it emits changeTab, and active_ moves only when renderTab is called, so until
 * then the same tap asks again.
 */
#include "views/tournament/LobbyTabs.h"

#include "views/Controls.h"

namespace views::tournament {
namespace {

constexpr double iconSide = 15;
constexpr double iconInset = 5;
constexpr Font labelFont{.size = 12};
constexpr Color inactive{51, 51, 51};

}  // namespace

LobbyTabs::LobbyTabs(Tab active) : active_(active)
{
    const double tabWidth = WIDTH / 2;
    const std::pair<std::string, std::string> tabs[2]{
        {"icon_cup_gold.png", std::string(MUI.TOURNAMMENT_LOBBY_TAB_LIST_TOURNAMENTS)},
        {"icon_guide.png", std::string(MUI.TOURNAMMENT_LOBBY_TAB_LABEL)},
    };
    for (int index = 0; index < 2; ++index) {
        auto& tab = addGroup({index * tabWidth, 0});
        grounds_[index] = &tab.addRect({tabWidth, HEIGHT}, {0, 0}, COLOR::BLACK, anchor::TopLeft);
        tab.addImage(getImagePath(tabs[index].first), {iconSide, iconSide}, {iconInset + iconSide / 2, HEIGHT / 2});
        // The label is centred in the whole tab, so the 20 taken by inset and icon is kept free on
        // both sides: a tab 180 wide leaves 140.
        const double room = tabWidth - 2 * (iconInset + iconSide);
        tab.add<Label>({.text = tabs[index].second,
                        .at = {tabWidth / 2, HEIGHT / 2},
                        .textFontSize = labelFont.size,
                        .shrinkTo = room});
        const Tab self = index == 0 ? TOURNAMENTS : GUIDE;
        tab.onTap([this, self] {
            if (self != active_)
                changeTab.emit(self);
        });
    }
    // Must follow the loop, which fills grounds_ and leaves both of them black.
    renderTab(active);
}

void LobbyTabs::renderTab(Tab active)
{
    active_ = active;
    grounds_[0]->setFill(active == TOURNAMENTS ? COLOR::BLACK : inactive);
    grounds_[1]->setFill(active == GUIDE ? COLOR::BLACK : inactive);
}

}  // namespace views::tournament
