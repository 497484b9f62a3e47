#pragma once

#include "protocol/Rooms.h"
#include "views/Kit.h"

namespace views {

class Label;

/// The pane at the left of a screen: the ten users with the most Ruby. Its origin is the pane's top-left corner.
/// It takes no touches, and shows a loading indicator until the first `reload`.
class TopPlayer : public Group {
public:
    TopPlayer();

    /// `players` come richest first.
    void reload(const std::vector<protocol::TopPlayer>& players);

    void changeLanguage();

    void activeIndicator();
    void deactiveIndicator();

private:
    Label& title_;
    Group& rows_;
    DisplayObject& indicator_;
};

}  // namespace views
