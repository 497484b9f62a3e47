#pragma once

#include "views/chinese_chess/Board.h"
#include "views/chinese_chess/Objects.h"
#include "views/chinese_chess/View.h"

namespace scenes::chess {

struct Match;

/// The board and the room view around it. Neither is there before the first table details or after the user has left,
/// and both are replaced whenever the details come again. Their events go on through the signals here.
class TableDisplay {
public:
    TableDisplay(engine::Group& tableLayer, const Match& match) : layer_(tableLayer), match_(match)
    {
        views::chess::prepareBoardPicture();
    }

    base::Signal<protocol::chess::MoveRecord> ownMove;
    base::Signal<> checkmate;
    views::chess::RoomSignal chineseChessEvent;

    /// Runs `handler` for one of the view's actions.
    void on(views::chess::RoomAction action, std::function<void()> handler);

    /// Both are null, or neither.
    [[nodiscard]] views::chess::Board* board() const { return board_.get(); }
    [[nodiscard]] views::chess::View* view() const { return view_.get(); }

    /// Builds both anew from the match. The board is not started, and the clocks stand still.
    void initialize();
    void releaseChessBoardResouces();

    // These do nothing without a view.

    /// Shows the match's status, and the waiting panel of a tournament table that is not being played.
    void showStatus() const;
    void showPlayers() const;
    void showViewers() const;
    void showInfo() const;
    void updateDeathChessBars() const;

private:
    void hear(const views::chess::BoardEvent& event) const;

    engine::Group& layer_;
    const Match& match_;
    base::Handle<views::chess::Board> board_;
    base::Handle<views::chess::View> view_;
};

}  // namespace scenes::chess
