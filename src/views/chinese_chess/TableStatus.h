#pragma once

#include "engine/Group.h"
#include "views/chinese_chess/StatusLine.h"

namespace views {
class Button;
}

namespace views::chess {

/// Follows the table's status with the texts of the top strip and with the button over the board.
class TableStatus : public engine::Group {
public:
    explicit TableStatus(const Table& table);

    base::Signal<> startReleased;  ///< A guest's button reads Ready.
    base::Signal<> inviteReleased;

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
