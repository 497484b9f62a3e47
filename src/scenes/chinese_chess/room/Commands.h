#pragma once

#include "base/Handle.h"
#include "views/Dialog.h"
#include "views/chinese_chess/RoomEvent.h"

#include <functional>

namespace views {
class ChessBoardChangeDialog;
}

namespace scenes::chess {

struct Match;
class Exits;
class Restarts;
class TableDisplay;
class TableLink;
class Turns;

/// Carries out what the user chooses in the room's menu, asking first where that costs something.
class Commands {
public:
    /// Questions go into `dialogLayer`.
    Commands(engine::Group& dialogLayer, const Match& match, TableLink& link, TableDisplay& display, Exits& exits,
             const Turns& turns, Restarts& restarts);

    /// Asks first when leaving forfeits a game.
    void leave();

    /// Closes whatever lies in front in the dialog layer. False when that is empty.
    [[nodiscard]] bool closeTopmostDialog() const;

private:
    void choose(const views::chess::MenuChoice& choice);
    void ask(const std::string& question, std::function<void()> onSubmit);
    void kickGuest();
    void showKickDialog();
    void suggestVip() const;
    void createChessBoardChangeDialog();

    engine::Group& dialogLayer_;
    const Match& match_;
    TableLink& link_;
    TableDisplay& display_;
    Exits& exits_;
    const Turns& turns_;
    Restarts& restarts_;
    base::Handle<views::Dialog> dialog_;
    base::Handle<views::ChessBoardChangeDialog> boardStyles_;
};

}  // namespace scenes::chess
