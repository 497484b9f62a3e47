/*
 * Publishes the one Services object through a pointer that is set after its members are built and
 * cleared before they are destroyed.
 */
#include "scenes/Services.h"

#include <stdexcept>

namespace scenes {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services()
{
    current = this;
}

Services::~Services()
{
    current = nullptr;
}

Services& services()
{
    if (!current)
        throw std::logic_error("The client is not running");
    return *current;
}

}  // namespace scenes
