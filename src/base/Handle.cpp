/*
 * Keeps the throw for empty handles out of the template header.
 */
#include "base/Handle.h"

#include <stdexcept>

namespace base {

void throwEmptyHandle()
{
    throw std::logic_error("An object was used after it had been removed");
}

}  // namespace base
