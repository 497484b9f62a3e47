#pragma once

#include <memory>
#include <string>

namespace platform {
struct Platform;
}

namespace core {

/// One run of the client: makes `Global` with its services, and follows the engine's system events, loading and
/// saving the records and opening the splash screen at the start. It needs the engine's runtime, and must outlive
/// every screen and view.
class Application {
public:
    /// What is left empty keeps the value that the client was built with.
    struct Options {
        std::string server;   ///< The one game server to use: "localhost:8443".
        std::string webHost;  ///< The product's web site: "localhost:8080". Its port also serves the avatars.
    };

    Application(const platform::Platform& platform, const Options& options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace core
