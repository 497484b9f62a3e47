/*
 * Decides which game servers and web site a run uses. loadHosts fills the file's variables from
 * the overrides or else from the build's settings, and the public references show them; before
 * that call the list and the URL are empty. parseAddress turns text into an address that can serve
 * as such an override.
 */
#include "core/constants/Hosts.h"

#include "core/constants/Load.h"
#include "generated/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Constants {
namespace {

constexpr std::uint16_t httpPort = 80;
constexpr std::uint16_t debugServerPort = 5000;

std::vector<ServerAddress> serverList;
std::string gameUrl;
bool webServesAvatars = false;

std::vector<ServerAddress> serversOfBuild()
{
    if (build::isDebug)
        return {{build::DEBUG_SERVER, debugServerPort}};
    return {{build::FIRST_SERVER}, {build::SECOND_SERVER}};
}

std::string siteAt(const ServerAddress& address)
{
    return "http://" + address.HOST + (address.PORT == httpPort ? "" : ":" + std::to_string(address.PORT));
}

bool isHostName(std::string_view text)
{
    // The parameter is unsigned because std::isalnum is undefined for negative values.
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

/// 0 for what is no port number.
std::uint16_t parsePort(std::string_view text)
{
    std::uint16_t port = 0;
    const char* const end = text.data() + text.size();
    // Text left over, as in "80x", gives 0. Empty text and an overflow such as "70000" may reach
    // the end, but leave `port` at its initial 0.
    return std::from_chars(text.data(), end, port).ptr == end ? port : 0;
}

}  // namespace

const std::vector<ServerAddress>& SERVER_LIST = serverList;
const std::string& GAME_URL = gameUrl;

std::optional<ServerAddress> parseAddress(std::string_view text, std::uint16_t defaultPort)
{
    const auto colon = text.find(':');
    const std::string_view host = text.substr(0, colon);
    // A second colon falls into the port's text, so "host:80:1" is refused.
    const std::uint16_t port = colon == std::string_view::npos ? defaultPort : parsePort(text.substr(colon + 1));
    if (!isHostName(host) || port == 0)
        return std::nullopt;
    return ServerAddress{std::string(host), port};
}

void loadHosts(const HostOverrides& overrides)
{
    serverList = overrides.server ? std::vector{*overrides.server} : serversOfBuild();
    gameUrl = siteAt(overrides.web.value_or(ServerAddress{build::WEB_HOST, httpPort}));
    webServesAvatars = overrides.web.has_value();
}

std::string avatarSite(const std::string& host)
{
    // With a web override `host` is ignored; otherwise the site is on that host at port 80, which
    // the URL leaves out.
    return webServesAvatars ? gameUrl : siteAt({host, httpPort});
}

}  // namespace Constants
