#pragma once

#include "base/Handle.h"
#include "views/caro/Board.h"
#include "views/caro/RoomView.h"

namespace scenes::caro {

struct Match;

/// The board and the room view above it. Neither is there before the first details, and both are replaced whenever
/// details are applied. Their events go on through the signals here, which outlast them.
class TableDisplay {
public:
    TableDisplay(engine::Group& tableLayer, const Match& match) : layer_(tableLayer), match_(match)
    {
        views::caro::Board::prepare();
    }

    base::Signal<views::caro::BoardEvent> boardEvent;
    base::Signal<views::caro::RoomEvent> roomEvent;

    /// Runs `handler` for each of the view's events of that kind.
    template <class Event>
    void on(const base::Lifetime& lifetime, std::function<void(const Event&)> handler)
    {
        roomEvent.listen(lifetime, [handler = std::move(handler)](const views::caro::RoomEvent& event) {
            if (const auto* wanted = std::get_if<Event>(&event))
                handler(*wanted);
        });
    }

    /// Both are null, or neither.
    [[nodiscard]] views::caro::Board* board() const { return board_.get(); }
    [[nodiscard]] views::caro::RoomView* view() const { return view_.get(); }

    /// Builds both anew from the match, the board started in a game. The clocks stand still.
    void initialize();

    /// Shows the players, their wins and the status. Nothing without a view.
    void fillView() const;

private:
    engine::Group& layer_;
    const Match& match_;
    base::Handle<views::caro::Board> board_;
    base::Handle<views::caro::RoomView> view_;
};

}  // namespace scenes::caro
