/*
 * Keeps the one Global of a run where the rest of the app can find it. Building it fills Constants
 * and then the protocol's code tables; destroying it makes room for the next run.
 */
#include "core/Global.h"

#include "core/constants/Load.h"
#include "core/util/Files.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "platform/Device.h"
#include "protocol/Codes.h"

#include <stdexcept>

namespace core {
namespace {

Global* current = nullptr;

}  // namespace

Global::Global(const platform::Platform& platform, const Constants::HostOverrides& hosts) : platform(platform)
{
    // Thrown before anything is changed. The destructor of an object whose constructor failed does
    // not run, so the first run's Global stays reachable.
    if (current)
        throw std::logic_error("Another run has not ended");

    const platform::DeviceFacts& device = platform.device.facts();
    Constants::loadHosts(hosts);
    Constants::loadDevice(device);
    Constants::loadLayout(engine::runtime().stage().screen(), device.densityClass);

    current = this;
    protocol::loadCodeTables(Util::jsonFileParser);
    session.chineseChess_filter = protocol::GAME_DATA.NEW_TABLES_ONLY;
    session.gomoku_filter = protocol::GAME_DATA.NEW_TABLES_ONLY;
}

Global::~Global()
{
    current = nullptr;
}

void Global::showAlert(const std::string& text) const
{
    engine::runtime().alerts().show({.title = "Information", .message = text, .buttons = {"OK"}});
}

Global& global()
{
    // Also reached after a run has ended, as the destructor clears the pointer.
    if (!current)
        throw std::logic_error("No run has started");
    return *current;
}

void showProfile(const std::string& username)
{
    if (!username.empty())
        global().events.GET_USER_PROFILE.emit({.username = username});
}

}  // namespace core
