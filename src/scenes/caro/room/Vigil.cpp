#include "scenes/caro/room/Vigil.h"

#include "core/Constants.h"
#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableLink.h"

namespace scenes::caro {
namespace {

using namespace Constants;

/// Longer than an answer takes over a slow link.
constexpr auto patience = 5s;
constexpr auto glance = 1s;

/// Longer than from one time report to the next.
constexpr auto quietPatience = 7s;

}  // namespace

Vigil::Vigil(const Match& match, TableLink& link) : match_(match), link_(link)
{
    watch_.every(glance, [this] { check(); });
    startWaiting();
    link_.onPush(TYPE.SYNC_PLAYING_TIME, [this](const auto&) { startWaiting(); });
}

void Vigil::check() const
{
    const auto& inquiry = link_.unanswered();
    if (inquiry && engine::now() - inquiry->askedAt >= patience)
        link_.getDetailsOfTable(inquiry->isForced, inquiry->includeMoves);
}

void Vigil::startWaiting()
{
    quiet_.every(quietPatience, [this] {
        if (match_.hasDetails && match_.isPlaying())
            link_.getDetailsOfTable(false, true);
    });
}

}  // namespace scenes::caro
