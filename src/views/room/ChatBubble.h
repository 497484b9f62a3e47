#pragma once

#include "views/Kit.h"

#include <deque>

namespace views::room {

/// Shows lines of table chat one after the other, a second each, and lingers on the last. It is hidden in between.
/// Its owner adds the pictures and the label that it consists of.
class ChatBubble : public Group {
public:
    explicit ChatBubble(Point at = {});

    /// The line whose turn has come, for the label.
    Signal<std::string> lineShown;

    /// Line breaks become blanks; a long line wraps within the bubble.
    void show(std::string line);

private:
    void step();

    std::deque<std::string> queue_;
    bool isStepping_ = false;
    engine::Timer timer_;
};

}  // namespace views::room
