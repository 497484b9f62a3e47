#include "core/Notice.h"

#include "engine/Runtime.h"

namespace core {

void NoticeBus::addCallback(const base::Lifetime& lifetime, std::function<void(const Notice&)> listener)
{
    fired_.listen(lifetime, [listener = std::move(listener)](const Notice& notice) {
        engine::runtime().handle([&] { listener(notice); });
    });
}

void NoticeBus::fire(const Notice& notice) const
{
    // One event for all listeners, or a screen that one of them opens would be entered in time to hear this too.
    engine::runtime().handle([&] { fired_.emit(notice); });
}

}  // namespace core
