#include "scenes/caro/room/Vigil.h"

#include "scenes/caro/room/TableLink.h"

namespace scenes::caro {
namespace {

using namespace std::chrono_literals;

/// Longer than an answer takes over a slow link.
constexpr auto patience = 5s;
constexpr auto glance = 1s;

}  // namespace

Vigil::Vigil(TableLink& link) : link_(link)
{
    watch_.every(glance, [this] { check(); });
}

void Vigil::check() const
{
    const auto& inquiry = link_.unanswered();
    if (inquiry && engine::now() - inquiry->askedAt >= patience)
        link_.getDetailsOfTable(inquiry->isForced, inquiry->includeMoves);
}

}  // namespace scenes::caro
