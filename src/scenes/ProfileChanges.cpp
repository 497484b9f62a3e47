#include "scenes/ProfileChanges.h"

#include "base/Lookup.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/records/Storage.h"
#include "engine/Codecs.h"

#include <algorithm>

namespace scenes {

using namespace Constants;

ProfileChanges::ProfileChanges()
{
    global().network->addCallback(lifetime_, [this](const protocol::ServerMessage& message) {
        if (message.is(GROUP.USER, TYPE.UPDATE_PROFILE) && !message.isPush())
            hear(message);
    });
    // What was sent on an earlier socket, or without one, is never answered.
    global().notice->addCallback(lifetime_, [this](const core::Notice& notice) {
        if (notice == core::NetworkNotice::CONNECTED_TO_SERVER)
            saveTempPassData_.clear();
    });
}

void ProfileChanges::send(const protocol::ProfileChange& change)
{
    saveTempPassData_.push_back(change.newPassword);
    global().network->tcpSend({GROUP.USER, TYPE.UPDATE_PROFILE, change});
}

void ProfileChanges::hear(const protocol::ServerMessage& answer)
{
    if (saveTempPassData_.empty())
        return;
    const auto password = std::move(saveTempPassData_.front());
    saveTempPassData_.pop_front();

    const auto updated = answer.dataAs<protocol::ProfileChangeAnswer>().updatedFields;
    if (!password || !answer.succeeded() || std::ranges::count(updated, "newPassword") == 0)
        return;
    global().user.password = password;
    global().user.hashedPassword = engine::md5Hex(*password);
    core::saveUser();
}

std::optional<std::string> profileChangeFailureText(protocol::Error error)
{
    return base::lookUp<std::string>(error,
                                     {{ERROR.INVALID_USERNAME_OR_PASSWORD, MUI.CURRENT_PASSWORD_IS_INVALID_LABEL},
                                      {ERROR.VALIDATION_FAILED, MUI.VALIDATION_FAILED_LABEL},
                                      {ERROR.EXISTING_EMAIL_ADDRESS, MUI.EXISTING_EMAIL_ADDRESS_LABEL},
                                      {ERROR.INVALID_EMAIL_FORMAT, MUI.INVALID_EMAIL_FORMAT_LABEL},
                                      {ERROR.NEW_EMAIL_DUPLICATED, MUI.NEW_EMAIL_DUPLICATED_LABEL}});
}

}  // namespace scenes
