#pragma once

#include "protocol/Message.h"
#include "scenes/chinese_chess/lobby/TableSelection.h"
#include "views/Kit.h"

namespace views {
class TableList;
}

namespace views::chess {
class TopBar;
}

namespace scenes::chess {

/// The lobby's tabs and the list of tables beneath them, which it keeps fresh from the server. The filter and the
/// tabs' counters are the session's, and outlast it.
class TableBrowser : public views::Group {
public:
    TableBrowser();

    views::TableList& list;
    views::chess::TopBar& topBar;

    base::Signal<protocol::chess::TableSummary> tableTapped;

    /// While this holds, the periodic refresh waits.
    std::function<bool()> holdsRefresh = [] { return false; };

    /// Asks for the current filter's tables, again and again until an answer has some.
    void getTableList();
    void getTableListCallback(const protocol::ServerMessage& answer);

    /// Gives up a list that is being drawn, and plans the next refresh.
    void updateTableList();

    /// Does nothing for the current tab.
    void changeTab(int filter);

    void deactiveIndicator() { spinner_.remove(); }

private:
    void updateDataForTablesList(Tables tables);
    void updateTotalAmountText(std::optional<int> tag, int listed, std::optional<int> others);
    void loadAllTables();
    void planRefresh(engine::Duration delay);
    void activeIndicator();

    engine::Timer retry_;
    engine::Timer updateTimer_;
    base::Handle<Group> spinner_;
};

/// Whether the lobby lists the tables that wait for a guest, rather than those being played.
[[nodiscard]] bool showsNewTables();

}  // namespace scenes::chess
