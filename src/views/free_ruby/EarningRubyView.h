#pragma once

#include "views/Kit.h"

namespace views {

/// The small gift box that offers a user short of Ruby some for nothing.
class EarningRubyView : public Group {
public:
    enum class Event { Close, InviteFriends, WatchVideo, Rate, BuyRuby };

    EarningRubyView();

    Signal<Event> dialogEvent;
};

}  // namespace views
