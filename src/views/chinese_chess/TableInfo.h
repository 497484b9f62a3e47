#pragma once

#include "rules/chess/Captured.h"
#include "views/Kit.h"
#include "views/chinese_chess/Table.h"

namespace views::chess {

/// What the header of the table-information panel shows.
struct TableFacts {
    protocol::Money bet = 0;
    std::chrono::seconds time{};
    std::optional<std::string> password;
    int number = 0;
};

/// The upper part of the left panel: the table's facts and the pieces that each side has lost.
class TableInfo : public Group {
public:
    TableInfo();

    void update(const rules::chess::CapturedLists& eatingLists, const TableFacts& info);

    /// Where it ends and the viewers begin.
    [[nodiscard]] static double bottom();

private:
    void drawHeader(const std::string& number, const std::string& minutes, const TableFacts& info);
    void drawDeadChessList(const std::vector<rules::chess::Captured>& list, double top);

    Group& drawn_;
};

}  // namespace views::chess
