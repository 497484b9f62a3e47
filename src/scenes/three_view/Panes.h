#pragma once

#include "views/Kit.h"

namespace scenes {

using Constants::Position;

/// A main view that slides aside to uncover a pane on its left or its right. It follows a drag that starts at an edge,
/// or on what is visible of it while it stands aside, and takes such a drag over from the controls within. While it
/// stands aside, it takes every touch that lands on it, so that a tap there closes the pane and does nothing else.
class Panes : public engine::Group {
public:
    Panes();

    /// The panes have their origin at their own top left.
    Group& left;
    Group& right;
    Group& main;

    /// A gesture asks for this position, on its way or when it ends. The owner answers with `slideTo`.
    base::Signal<Position> swiped;

    [[nodiscard]] Position current() const;
    void slideTo(Position position);

private:
    struct Drag {
        Position from;
        double startX;  ///< Of the main view.
        bool hasSnapped = false;
    };

    bool intercepts(const engine::Touch& touch) override;
    [[nodiscard]] bool isOnMain(const engine::Touch& touch) const;
    void follow(const engine::Touch& touch);
    void move(const engine::Touch& touch);
    void release(const engine::Touch& touch);
    void uncover(Position position);

    /// The position that a drag can lead to from `from`, given where it started; nothing if it started elsewhere.
    [[nodiscard]] std::optional<Position> destination(Position from, const engine::Touch& touch) const;

    std::optional<Drag> drag_;
    engine::Tween slide_;
};

}  // namespace scenes
