#pragma once

#include "base/Handle.h"
#include "views/Dialog.h"
#include "views/chinese_chess/RoomEvent.h"

#include <functional>

namespace scenes::chess {

struct Match;
class Exits;
class Restarts;
class TableDisplay;
class TableLink;

/// Carries out what the user chooses in the room's menu, asking first where that costs something.
class Commands {
public:
    /// Questions go into `dialogLayer`.
    Commands(engine::Group& dialogLayer, const Match& match, TableLink& link, TableDisplay& display, Exits& exits,
             Restarts& restarts);

    /// Asks first when leaving forfeits a game.
    void leave();

    /// Withdraws the open question. False when there is none.
    bool dismissQuestion();

private:
    void choose(const views::chess::MenuChoice& choice);
    void ask(const std::string& question, std::function<void()> onSubmit);
    void kickGuest();
    void suggestVip() const;
    void createChessBoardChangeDialog() const;

    engine::Group& dialogLayer_;
    const Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Exits& exits_;
    Restarts& restarts_;
    base::Handle<views::Dialog> dialog_;
};

}  // namespace scenes::chess
