#pragma once

#include "bench/Process.h"
#include "rig/TemporaryFolder.h"

namespace bench {

/// A virtual display on which the client's window opens at a known density. From its making on, this process and its
/// children show their windows there and play their sounds into nothing.
class Display {
public:
    enum class Density { Double, Triple };

    explicit Display(Density density);

    /// Both watch the screen's own pixels, so they need no help from the program. They throw after a few seconds.
    void awaitPainted() const { await(true); }
    void awaitBlank() const { await(false); }

private:
    void await(bool painted) const;

    rig::TemporaryFolder folder_;
    Process server_;
};

}  // namespace bench
