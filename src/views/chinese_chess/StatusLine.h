#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/Table.h"

namespace views::chess {

/// The words and figures of the top strip: the number of viewers, the game of the match, a status and a warning.
class StatusLine : public Group {
public:
    explicit StatusLine(const Table& table);

    void setViewers(std::size_t count);

    /// A long text takes two lines, and then smaller type. "" clears.
    void setStatus(std::string text);
    void setWarning(std::string text);

    /// While the clocks show, the status keeps clear of them.
    void setClockVisible(bool visible);

private:
    void addSetCounter(const protocol::chess::TableDetails& gameData);
    void drawStatus();
    [[nodiscard]] double freeRight() const;

    Text& viewers_;
    double freeLeft_;
    bool areClocksVisible_ = false;
    std::string status_;
    Handle<Text> statusLabel_;
    Handle<Text> warningLabel_;
};

}  // namespace views::chess
