/*
 * Owns one token that watches refer to weakly, so dropping or replacing it ends them all.
 */
#include "base/Lifetime.h"

namespace base {

Lifetime::Lifetime()
{
    renew();
}

Lifetime::~Lifetime() = default;

Lifetime::Watch Lifetime::watch() const
{
    Watch watch;
    watch.token_ = token_;
    return watch;
}

void Lifetime::end()
{
    token_.reset();
}

void Lifetime::renew()
{
    token_ = std::make_shared<char>();
}

}  // namespace base
