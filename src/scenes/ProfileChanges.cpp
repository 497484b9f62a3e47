#include "scenes/ProfileChanges.h"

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

void ProfileChanges::post(const protocol::ProfileChange& change)
{
    posted_.push_back(change.newPassword);
    global().network->httpRequest({GROUP.USER, TYPE.UPDATE_PROFILE, change},
                                  {lifetime_, [this] { posted_.pop_front(); }});
}

void ProfileChanges::hear(const protocol::ServerMessage& answer)
{
    std::optional<std::string> password;
    if (!posted_.empty()) {
        password = posted_.front();
    } else if (!saveTempPassData_.empty()) {
        password = std::move(saveTempPassData_.front());
        saveTempPassData_.pop_front();
    }

    const auto updated = answer.dataAs<protocol::ProfileChangeAnswer>().updatedFields;
    if (!password || !answer.succeeded() || std::ranges::count(updated, "newPassword") == 0)
        return;
    global().user.password = password;
    global().user.hashedPassword = engine::md5Hex(*password);
    core::saveUser();
}

}  // namespace scenes
