#pragma once

#include "core/NotificationBar.h"
#include "views/Kit.h"

namespace views {

class Banner;

/// The banners of a run, newest on top, for the stage's top layer. A tap on one dismisses them all and asks for what it
/// announces, except in a Chinese chess room.
class NotificationBarView : public Group, public core::NotificationBar {
public:
    NotificationBarView();

    void addNotification(int broadcastType, const protocol::BroadcastData& data) override;
    [[nodiscard]] int countCurrentNotifications() const override { return static_cast<int>(banners_.size()); }

private:
    void push(Banner& banner, std::function<void()> navigate);
    void layOut();
    void dismiss(Banner& banner);
    void dismissAll();

    std::vector<Banner*> banners_;  ///< Newest first.
};

}  // namespace views
