/*
 * Builds a banner for a football or tournament broadcast and keeps a pointer to it in a list whose
 * order is that on the screen. `push` ties the banner's signals to the ways out: `finished`
 * dismisses that banner, `chosen` all of them before the navigation. A dismissal slides the banner
 * out first and removes it later, after which the rest are laid out again.
 */
#include "views/widget/NotificationBarView.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "protocol/Broadcasts.h"
#include "views/ChessRoom.h"
#include "views/Controls.h"
#include "views/widget/Banner.h"

namespace views {
namespace {

/// From the dismissal of a banner until the others close the gap.
constexpr auto leaveTime = 350ms;

}  // namespace

NotificationBarView::NotificationBarView() : Group({Constants::ORIGIN_X, Constants::ORIGIN_Y}) {}

void NotificationBarView::addNotification(int broadcastType, const protocol::BroadcastData& data)
{
    const auto minutes = data.remainingTimeInSeconds / 1min;
    if (broadcastType == protocol::footballBroadcast && data.game) {
        push(add<Banner>({.picture = "notification-bg-with-ball-icon.png",
                          .title = MUI.NOTIFICATION_TITLE_FOOTBALL,
                          .content = base::formatPattern(MUI.NOTIFICATION_CONTENT_FOOTBALL, data.game->host,
                                                         data.game->guest, minutes)}),
             [] { global().events.GO_TO_FOOTBALL_BETTING.emit(); });
    } else if (broadcastType == protocol::tournamentBroadcast && data.tournament) {
        // The callback keeps its own copy of the tournament, since `data` may be gone by the time
        // of a tap.
        push(add<Banner>(
                 {.picture = "notification-bg-with-tournament-icon.png",
                  .title = MUI.NOTIFICATION_TITLE_TOURNAMENT,
                  .content = base::formatPattern(MUI.NOTIFICATION_CONTENT_TOURNAMENT, data.tournament->name, minutes)}),
             [tournament = *data.tournament] { global().events.GO_TO_TOURNAMENT.emit(tournament); });
    }
}

void NotificationBarView::push(Banner& banner, std::function<void()> navigate)
{
    banner.finished.listen(lifetime(), [this, &banner] { dismiss(banner); });
    banner.chosen.listen(lifetime(), [this, navigate = std::move(navigate)] {
        if (isInGameRoom())
            return;
        dismissAll();
        // Bound to the bar and not to a banner, as the banners are on their way out.
        engine::after(Banner::slideOutTime, lifetime(), navigate);
    });
    banners_.insert(banners_.begin(), &banner);
    layOut();
}

void NotificationBarView::layOut()
{
    double top = 0;
    for (Banner* banner : banners_) {
        banner->slideTo(top);
        top += Banner::pitch;
    }
}

void NotificationBarView::dismiss(Banner& banner)
{
    banner.slideOut();
    // Bound to the banner, so that after a second dismissal the later call falls away with it
    // instead of using a banner that is gone.
    engine::after(leaveTime, banner.lifetime(), [this, &banner] {
        std::erase(banners_, &banner);
        banner.removeSelf();
        layOut();
    });
}

void NotificationBarView::dismissAll()
{
    // Empties the list at once, so the count drops to 0 and a banner added meanwhile is laid out
    // without the leaving ones. The later `erase` then finds nothing.
    for (Banner* banner : std::exchange(banners_, {}))
        dismiss(*banner);
}

}  // namespace views
