#pragma once

#include "core/constants/Hosts.h"

#include <memory>

namespace platform {
struct Platform;
}

namespace core {

/// One run of the client: makes `Global` with its services, and follows the engine's system events, loading and
/// saving the records and opening the splash screen at the start. It needs the engine's runtime, and must outlive
/// every screen and view. Until the views put theirs into `Global`, the message bar and the banners show nothing.
class Application {
public:
    explicit Application(const platform::Platform& platform, const Constants::HostOverrides& hosts = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace core
