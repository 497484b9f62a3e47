#pragma once

#include "rules/chess/Captured.h"
#include "views/Kit.h"
#include "views/chinese_chess/RoomEvent.h"

namespace engine {
class Button;
}

namespace views::chess {

class SidePanels;

/// The bars that show, over each player's bar, the pieces that side has lost; the button that pins them; and the
/// glimpse of a piece that the user has captured face-down.
class CapturedBars : public Group {
public:
    using List = std::vector<rules::chess::Captured>;

    /// The bars are pinned, and the button works, only on a mystery table. The glimpse lies on top of `view`, which
    /// holds the bars at its origin.
    CapturedBars(Group& view, bool isMystery, bool isPinTopBar, SidePanels& panels, const RoomSignal& events);

    /// Raised by `setBarVisible`, whoever called it.
    Signal<bool> changePin;

    /// A bar shows when it is pinned and has a piece.
    void updateDeathChessTopBar(const List& blueList);
    void updateDeathChessBottomBar(const List& redList);

    /// Pins or unpins both bars. Pinned this way, even an empty one shows.
    void setBarVisible(bool isPinned);
    [[nodiscard]] bool getCurrentVisible() const { return isPinned_; }

    /// Take the bars out of sight and bring them back, leaving the pin as it is.
    void invisibleBar() { enableTransparent(true); }
    void undoInvisible() { enableTransparent(false); }

    /// Shows the picture for three seconds, in place of an earlier one, over whatever the view shows then.
    void showEatingChess(const std::string& imagePath);

private:
    class Bar;

    Bar& addBar(double top, double width);
    void update(Bar& bar, const List& list) const;
    void enableTransparent(bool isTransparent);
    void togglePin();

    Group& view_;
    SidePanels& panels_;
    const RoomSignal& events_;
    bool isPinned_;
    Bar& top_;
    Bar& bottom_;
    engine::Button& pinButton_;
    Handle<Group> flash_;
};

}  // namespace views::chess
