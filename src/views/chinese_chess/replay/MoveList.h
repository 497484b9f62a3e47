#pragma once

#include "views/Kit.h"
#include "views/chinese_chess/replay/ReplayGame.h"

namespace engine {
class ScrollView;
}

namespace views::chess {

/// The moves of a replay: the one shown in a band above the board, and all of them in a list that drops over it,
/// two to a row, with the result at the end.
class MoveList : public Group {
public:
    /// `top` is the lower edge of the bar above, `boardTop` the upper edge of the board.
    MoveList(const ReplayGame& game, double top, double boardTop);

    /// The user tapped the move of this step in the list.
    Signal<int> chosen;

    /// The list button was released: the list is to open or close.
    Signal<> toggled;

    /// Puts the step in the band, keeps its row in view, and marks it.
    void show(int step);

    void setOpen(bool open);
    [[nodiscard]] bool isOpen() const { return isOpen_; }
    void scrollToTop();

private:
    Group& addItem(Group& parent, const ReplayStep& step, Point at) const;
    void addRow(int row, Group& content);
    void addResult(Group& content, double top) const;
    void highlight();
    void keepInView(int step);

    const ReplayGame& game_;
    Group* header_ = nullptr;
    Handle<Group> headerItem_;
    Text* headerNumber_ = nullptr;
    engine::ScrollView* list_ = nullptr;
    std::vector<Rectangle*> highlights_;  ///< Of each move, from step 2.
    double headerMiddle_ = 0;
    int current_ = 1;
    bool isOpen_ = false;
};

/// The two halves of the pane that lists what each side has lost, the opponent's above.
class CapturedPane : public Group {
public:
    CapturedPane();

    void show(const std::vector<rules::chess::Captured>& captured, rules::Seat myPlayer);

private:
    Handle<Group> pieces_;
};

}  // namespace views::chess
