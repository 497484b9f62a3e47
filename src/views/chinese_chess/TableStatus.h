#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/StatusLine.h"

namespace views {
class Button;
}

namespace views::chess {

/// Follows the table's status with the texts of the top strip and with the button over the board.
class TableStatus : public Group {
public:
    explicit TableStatus(const Table& table);

    Signal<> startReleased;  ///< A guest's button reads Ready.
    Signal<> inviteReleased;

    StatusLine& line;

    /// Applies the status of the table record.
    void update();

    [[nodiscard]] bool showsClocks() const;

private:
    Button& addButton(std::string text, std::function<void()> action);
    void updateNormalTable();
    void updateTournamentTable();
    void showPlaying();

    const Table& table_;
    Button& startButton_;
    Button& inviteButton_;
    Button& joinButton_;
};

}  // namespace views::chess
