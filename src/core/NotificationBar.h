#pragma once

namespace protocol {
struct BroadcastData;
}

namespace core {

/// The stack of banners that announce football matches and tournaments.
class NotificationBar {
public:
    virtual ~NotificationBar() = default;

    /// Any type but protocol::footballBroadcast and protocol::tournamentBroadcast makes no banner.
    virtual void addNotification(int broadcastType, const protocol::BroadcastData& data) = 0;

    /// A banner that was closed still counts while it slides out.
    [[nodiscard]] virtual int countCurrentNotifications() const = 0;
};

}  // namespace core
