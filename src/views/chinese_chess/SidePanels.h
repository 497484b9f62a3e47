#pragma once

#include "views/Kit.h"

namespace views::chess {

/// Slides the room's content sideways, on request or after the user's finger, to uncover a panel at the left or the
/// right. The panels stand still and show only where the content has left the screen free.
class SidePanels : public Group {
public:
    using Position = Constants::Position;

    /// `content` holds the board and the view that this belongs to. It is put back at the centre.
    explicit SidePanels(Group& content);

    /// Each time the room settles on the left, also when it was there already.
    Signal<> leftShown;

    /// Where a panel goes. The origin of each is the top-left corner of what a full slide uncovers.
    [[nodiscard]] Group& leftView() const { return left_; }
    [[nodiscard]] Group& rightView() const { return right_; }

    /// Adds, in front of what `view` has so far, the clear layer that watches for swipes and takes no touch.
    void addSwipeLayer(Group& view);

    /// Adds a layer that stays on the screen wherever the room slides.
    Group& addStillLayer(Group& view);

    /// Makes `object` keep touches from the board and still let a swipe start on it.
    void swipeThrough(DisplayObject& object);

    [[nodiscard]] Position getCurrentPosition() const;
    void showLeftView();
    void showRightView();
    void showMainView();

    /// The first use of a control while a panel is open only closes the panel. True when it did.
    bool closeIfOpen();

private:
    /// A finger that came down on the swipe layer.
    struct Drag {
        double contentX = 0;
        Position from{};
        bool isReleased = false;
    };

    void follow(const Touch& touch);
    void dragFromCenter(double startX, double travel);
    void dragFromSide(double startX, double travel);
    void release(double startX, double travel);
    void swipeToPosition(Position position);
    void moveMainView(double x);
    void dragTo(double x);
    void place(double x);

    Group& content_;
    Group& left_;
    Group& right_;
    Handle<Group> stillLayer_;
    Drag drag_;
    engine::Tween slide_;
};

}  // namespace views::chess
