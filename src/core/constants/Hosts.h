#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Constants {

struct ServerAddress {
    std::string HOST;
    std::uint16_t PORT = 443;

    friend bool operator==(const ServerAddress&, const ServerAddress&) = default;
};

/// Reads "host:port", or "host" for `defaultPort`. Nothing for any other text.
[[nodiscard]] std::optional<ServerAddress> parseAddress(std::string_view text, std::uint16_t defaultPort);

/// What the options --server and --web put in place of the build's hosts.
struct HostOverrides {
    std::optional<ServerAddress> server;
    std::optional<ServerAddress> web;  ///< Also serves the avatars.
};

/// The game servers, in the order in which they are tried.
extern const std::vector<ServerAddress>& SERVER_LIST;

/// The product's web site, such as "http://www.velmarind.example". No "/" follows the host.
extern const std::string& GAME_URL;

/// Where the uploaded avatars of the game server `host` are, in the form of GAME_URL.
[[nodiscard]] std::string avatarSite(const std::string& host);

}  // namespace Constants
