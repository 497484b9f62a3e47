#include "local_server/Features.h"
#include "local_server/Server.h"
#include "protocol/Device.h"

namespace local_server {

using namespace protocol;

namespace {

/// Any status but GAME_DATA.UNREAD would do.
constexpr int readStatus = 0;

void listNotifications(const Request& request)
{
    auto notifications = request.user().notifications;
    if (request.dataAs<NotificationRequest>().type == GAME_DATA.NOTIFICATION_UNREAD)
        std::erase_if(notifications, [](const Notification& entry) { return entry.status != GAME_DATA.UNREAD; });
    request.succeed(notifications);
}

void markRead(const Request& request)
{
    for (auto& notification : request.user().notifications)
        notification.status = readStatus;
    request.succeed();
}

void forgetDevice(Server& server, const std::string& deviceId)
{
    for (auto& [name, account] : server.accounts().byName)
        std::erase(account.pushDevices, deviceId);
}

void registerDevice(const Request& request)
{
    const auto device = request.dataAs<PushDevice>();
    forgetDevice(request.server, device.deviceId);
    request.user().pushDevices.push_back(device.deviceId);
    request.succeed();
}

void withdrawDevice(const Request& request)
{
    forgetDevice(request.server, request.dataAs<PushDevice>().deviceId);
    request.succeed();
}

void notify(CommandLine& line)
{
    auto& account = line.account();
    const auto text = line.text();
    const auto bar = text.find(" | ");
    const auto english = text.substr(0, bar);
    const auto vietnamese = bar == std::string::npos ? text : text.substr(bar + 3);
    const Notification notification{english, vietnamese, isoText(line.server.now()), GAME_DATA.UNREAD};
    account.notifications.insert(account.notifications.begin(), notification);
    line.server.push(account.username, GROUP.USER, TYPE.GET_NOTIFICATION, NotificationPush{notification});
}

}  // namespace

void addNotifications(Server& server)
{
    server.handle(GROUP.USER, {
                                  {TYPE.GET_NOTIFICATION, listNotifications},
                                  {TYPE.READ_NOTIFICATION, markRead},
                                  {TYPE.UPDATE_NOTIFICATION_DEVICE, registerDevice},
                                  // After a forced log-off the token that comes with it has already ended.
                                  {TYPE.OFF_NOTIFICATION_DEVICE, withdrawDevice, Access::Anyone},
                              });
    server.console().add(
        {{"notify USER EN | VI", "send a notification, in English and in Vietnamese, or one text for both", notify}});
}

}  // namespace local_server
