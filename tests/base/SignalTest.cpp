/*
 * Checks that a signal copes with listeners that change or destroy it in the middle of a delivery.
 */
#include "base/Signal.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Signal, CallsAListenerAddedDuringADeliveryButNotOneRemoved)
{
    Signal<int> signal;
    Lifetime lasting;
    Lifetime first;
    Lifetime second;
    std::string heard;
    signal.listen(first, [&](int) {
        first.end();
        second.end();
        signal.listen(lasting, [&](int) { heard += "added "; });
        // The nested delivery reaches only the new listener, since both others have ended. The
        // outer one then goes on to it as well, which gives "added first added".
        signal.emit(2);
        heard += "first ";
    });
    signal.listen(second, [&](int) { heard += "removed "; });

    signal.emit(1);
    EXPECT_EQ(heard, "added first added ");
}

TEST(Signal, MayBeDestroyedByItsListener)
{
    auto signal = std::make_unique<Signal<>>();
    Lifetime lifetime;
    int calls = 0;
    // The second listener is still called, although the signal is gone by then.
    signal->listen(lifetime, [&] { signal.reset(); });
    signal->listen(lifetime, [&] { ++calls; });
    signal->emit();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace base
