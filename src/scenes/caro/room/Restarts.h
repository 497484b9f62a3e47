#pragma once

#include "base/Handle.h"
#include "protocol/Message.h"
#include "views/Dialog.h"

namespace scenes::caro {

struct Match;
class TableLink;
class Turns;

/// The server's question whether the game may start again, asked of the user in a dialog unless he said "never" in
/// this game. A question that meets an open dialog is left unanswered.
class Restarts {
public:
    Restarts(engine::Group& dialogLayer, Match& match, TableLink& link, Turns& turns);

private:
    void restartingConfirmation(const protocol::ServerMessage& question);

    engine::Group& layer_;
    Match& match_;
    TableLink& link_;
    Turns& turns_;
    base::Handle<views::Dialog> dialog_;
};

}  // namespace scenes::caro
