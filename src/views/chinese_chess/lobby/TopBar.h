#pragma once

#include "views/Kit.h"

namespace views {
class Button;
class Label;
}  // namespace views

namespace views::chess {

/// The top of the lobby: the create button, and a tab each for the waiting and the played tables.
class TopBar : public Group {
public:
    /// A filter is one of GAME_DATA's. Every one but NEW_TABLES_ONLY belongs to the second tab.
    explicit TopBar(int filter);

    Signal<> createPressed;

    /// The filter of a tab that was touched, even the current one. The owner accepts it with `loadRankingListbar`.
    Signal<int> tabTouched;

    [[nodiscard]] int currentTab() const { return currentTab_; }
    void loadRankingListbar(int filter);

    /// An absent count leaves the one shown.
    void reloadText(std::optional<int> newTables, std::optional<int> playingTables);
    void changeLanguage();

private:
    struct Tab {
        int filter = 0;
        std::string picture;
        Image* face = nullptr;
        Label* label = nullptr;
        Label* counter = nullptr;
    };

    [[nodiscard]] Tab addTab(int filter, std::string picture, int placeFromRight);

    int currentTab_ = 0;
    Button* createButton_ = nullptr;
    Tab waiting_;
    Tab playing_;
};

}  // namespace views::chess
