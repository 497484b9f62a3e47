/*
 * Ties the device's push registration to the user's session. After startPushRegistration,
 * followUser watches the server's messages: a profile leads to registerDevice, a log-off to
 * withdrawPushRegistration. The two share the cookie oneSignalID, which is set while the device
 * counts as registered.
 */
#include "core/PushRegistration.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/constants/Edition.h"
#include "platform/Push.h"
#include "protocol/Device.h"

namespace core {
namespace {

using protocol::GROUP;
using protocol::TYPE;

/// The user record, whose JSON holds no secret, with nested values as JSON text.
std::map<std::string, std::string> tagsOf(const std::string& username)
{
    auto record = base::toJson(global().user);
    record.set("isVelmarind", Constants::IS_VELMARIND);
    record.set("username", username.empty() ? "empty" : username);

    // The service keeps a tag until it is replaced, so these overwrite whatever it may hold.
    record.set("password", "__");
    record.set("hashedPassword", "__");

    std::map<std::string, std::string> tags;
    // Strings go in without quotes; other values become their JSON text, so the number 5 is sent
    // as "5".
    for (const auto& [name, value] : record.members())
        tags[name] = value.asString().value_or(value.dump());
    return tags;
}

void registerDevice(const std::string& username, const platform::PushIds& ids)
{
    // Without a token nothing is sent and the cookie stays as it was.
    if (!ids.pushToken)
        return;
    global().platform.push.sendTags(tagsOf(username));
    global().network->httpRequest(
        {GROUP.USER, TYPE.UPDATE_NOTIFICATION_DEVICE, protocol::PushDevice{ids.deviceId, Constants::IS_VELMARIND}});
    // Set without waiting for the answer, so a log-off that follows at once still withdraws the
    // device.
    global().cookies.oneSignalID = ids.deviceId;
}

void followUser(const protocol::ServerMessage& message)
{
    if (message.group != GROUP.USER)
        return;
    // The ids may come later, so the user name is bound now, as it stands when the profile
    // arrives.
    if (message.type == TYPE.GET_PROFILE)
        global().platform.push.idsAvailable(
            {global().lifetime(), std::bind_front(registerDevice, global().user.username)});
    else if (message.type == TYPE.LOGOFF_USER || message.type == TYPE.LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION)
        withdrawPushRegistration();
}

}  // namespace

void startPushRegistration()
{
    // Needs Global::network, so the services must be set before this is called.
    global().platform.push.init(Constants::PUSH_APP_ID, Constants::PUSH_SENDER_NUMBER);
    global().network->addCallback(global().lifetime(), followUser);
}

void withdrawPushRegistration(base::Callback<> onEnded)
{
    // Taking the id out of the cookie first makes a second call send nothing, as when two log-off
    // messages arrive.
    if (const auto id = std::exchange(global().cookies.oneSignalID, std::nullopt))
        global().network->httpRequest({GROUP.USER, TYPE.OFF_NOTIFICATION_DEVICE, protocol::PushDevice{*id, {}}},
                                      std::move(onEnded));
    else
        onEnded();
}

}  // namespace core
