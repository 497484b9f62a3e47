/*
 * Matches each profile answer to the change that caused it, since only the remembered change tells
 * what to store. Changes wait in one queue per channel, and hear() takes the oldest, which relies
 * on answers arriving in the order of the requests.
 */
#include "scenes/ProfileChanges.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/records/Storage.h"
#include "engine/Codecs.h"
#include "views/ProfileAnswers.h"

#include <utility>

namespace scenes {

using namespace Constants;

namespace {

// Fields absent from the change keep their stored values. A password needs more than a successful
// answer: the answer must also confirm newPassword.
void keepConfirmed(const protocol::ProfileChange& change, const protocol::ServerMessage& answer)
{
    auto& user = global().user;
    if (change.fullname)
        user.fullname = change.fullname;
    if (change.userId)
        user.userId = change.userId;
    if (change.phone)
        user.phone = change.phone;
    if (change.newPassword && views::confirms(answer, "newPassword")) {
        user.password = change.newPassword;
        user.hashedPassword = engine::md5Hex(*change.newPassword);
    }
}

}  // namespace

ProfileChanges::ProfileChanges()
{
    global().network->addCallback(lifetime_, [this](const protocol::ServerMessage& message) {
        // A push answers no request and would use up the entry of a change still waiting.
        if (message.is(GROUP.USER, TYPE.UPDATE_PROFILE) && !message.isPush())
            hear(message);
    });
    // What was sent on an earlier socket, or without one, is never answered.
    global().notice->addCallback(lifetime_, [this](const core::Notice& notice) {
        if (notice == core::NetworkNotice::CONNECTED_TO_SERVER)
            sent_.clear();
    });
}

void ProfileChanges::send(const protocol::ProfileChange& change)
{
    sent_.push_back({change});
    // With avatar A worn and B asked for, B is stored now and A is kept in the queue entry, from
    // which a refusal restores it.
    if (change.avatar)
        sent_.back().formerAvatar = std::exchange(global().user.avatar, *change.avatar);
    global().network->tcpSend({GROUP.USER, TYPE.UPDATE_PROFILE, change});
}

void ProfileChanges::post(const protocol::ProfileChange& change)
{
    posted_.push_back({change});
    global().network->httpRequest({GROUP.USER, TYPE.UPDATE_PROFILE, change},
                                  {lifetime_, [this] { posted_.pop_front(); }});
}

void ProfileChanges::hear(const protocol::ServerMessage& answer)
{
    Pending answered;
    if (!posted_.empty()) {
        // Copied, not removed: the callback given in post() pops the entry when the request ends,
        // and a second pop would take away another change's entry.
        answered = posted_.front();
    } else if (!sent_.empty()) {
        answered = std::move(sent_.front());
        sent_.pop_front();
    }

    // With both queues empty, `answered` is blank and neither branch changes the user.
    if (answer.succeeded())
        keepConfirmed(answered.saveTempPassData, answer);
    else if (answered.formerAvatar)
        global().user.avatar = *answered.formerAvatar;
    core::saveUser();
}

}  // namespace scenes
