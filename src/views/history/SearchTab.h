#pragma once

#include "views/history/GameList.h"

namespace engine {
class ListView;
}

namespace views {
class TextField;
}

namespace views::history {

/// The search for another user's games: a field, the names found, and once one is chosen that user's games.
class SearchTab : public Group {
public:
    explicit SearchTab(double top);

    /// The field's text, as typed, when the user submits it.
    Signal<std::string> submitted;

    /// A name of the results was tapped.
    Signal<std::string> picked;

    /// Empties the results, or puts an empty result list in the place of a chosen user's games.
    void clearResults();
    void showNames(const std::vector<std::string>& names);

    /// Puts an empty list of the user's games in the place of the results.
    GameList& showGames(const std::string& username);

    /// The chosen user's games, when they show.
    [[nodiscard]] GameList* games() const { return games_.get(); }
    [[nodiscard]] bool showsResults() const { return static_cast<bool>(results_); }

private:
    void makeResults();

    double listTop_;
    TextField* field_ = nullptr;
    std::vector<std::string> names_;
    Handle<engine::ListView> results_;
    Handle<GameList> games_;
    bool isDark_ = true;
};

}  // namespace views::history
