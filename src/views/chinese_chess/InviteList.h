#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/RoomEvent.h"
#include "views/chinese_chess/Table.h"

#include <set>

namespace engine {
class ListView;
struct Row;
}  // namespace engine

namespace views::chess {

class SidePanels;

/// The players whom a lone host may invite, laid over the left panel below its header. It starts closed.
class InviteList : public Group {
public:
    InviteList(const Table& table, SidePanels& panels, const RoomSignal& events);

    /// Does nothing while the list is open.
    void showInviteList(std::vector<Player> players = {});

    /// Does nothing while the list is closed. For a moment after its rows have changed the list takes no taps, so
    /// that nobody is invited by mistake; the latest players that arrive meanwhile are shown after that.
    void updateInviteList(std::vector<Player> players);

    /// Opens the list and asks for players when a host is alone, and closes it otherwise.
    void updateInviteListState(protocol::GameStatus status);

    void reloadData();
    void closeInviteList();

private:
    void reload(std::vector<Player> players);
    void drawRow(const engine::Row& row) const;
    void invite(std::size_t index);

    const Table& table_;
    SidePanels& panels_;
    const RoomSignal& events_;
    std::vector<Player> inviteList_;
    std::optional<std::vector<Player>> waiting_;
    std::set<std::size_t> invited_;
    Handle<engine::ListView> tableView_;
    engine::Timer tapGuard_;
};

}  // namespace views::chess
