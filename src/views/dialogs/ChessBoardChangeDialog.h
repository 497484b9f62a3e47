#pragma once

#include "views/Dialog.h"

namespace views {

/// The full-screen page for choosing the look of the board and pieces. The choice is stored when the user leaves.
class ChessBoardChangeDialog : public Dialog {
public:
    enum class Event {
        Close,
        Change,  ///< The settings already hold the new `graphicsPath`.
    };

    ChessBoardChangeDialog();

    Signal<Event> dialogEvent;

    /// What the page's back arrow does.
    void leave() const;

private:
    void addThumbnail(const std::string& set, const Rect& place);
    void choose(const std::string& set, const Rect& place);

    std::string choice_;
    Handle<Rectangle> frame_;
};

}  // namespace views
