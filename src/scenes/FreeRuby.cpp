/*
 * Carries out the free-Ruby offers, of which inviting friends is the longest. inviteFriends() logs
 * in and fetches the user's own account, checkAccount() compares it with the linked one, and
 * requestPage() and receivePage() alternate until the picker can open. invite() later sends the
 * request and claims the reward. Callbacks of the gathering hang on `flow_` and those of the
 * invitation on `claim_`, so renewing or ending one of these drops what is still pending on it.
 */
#include "scenes/FreeRuby.h"

#include "base/Record.h"
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Device.h"
#include "core/util/Encodings.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "platform/Ads.h"
#include "platform/Social.h"
#include "protocol/Facebook.h"
#include "protocol/Profile.h"
#include "scenes/Navigation.h"
#include "views/dialogs/LoadingDialog.h"

namespace scenes {
namespace {

using namespace Constants;

constexpr auto ratingDelay = 5s;
constexpr auto friendsPath = "me/invitable_friends?limit=200";

/// What the account overlay stores for a Facebook account that it linked in this run, before the server's profile
/// names it.
constexpr std::string_view linkedMark = "NOT NULL";

/// Of the offer to link a Facebook account.
constexpr int linkButton = 1;

}  // namespace

void FreeRuby::rate()
{
    Util::openRating(MARKET_DEFAULT);
    // The timer belongs to this object and not to the box, which is hidden before the offer
    // starts.
    ratingClaim_.once(ratingDelay, [] { global().network->tcpSend({GROUP.USER, TYPE.EARN_RUBY_BY_RATING_APP}); });
}

void FreeRuby::watchVideo()
{
    auto& ads = global().platform.ads;
    if (ads.isVideoAvailable())
        ads.showVideo(global().user.username + std::to_string(GAME_DATA.LOBBY_SCENE));
}

void FreeRuby::inviteFriends()
{
    // Drops the callbacks of a gathering still under way, whose pages would otherwise be added to
    // the new list.
    flow_.renew();
    friends_.clear();
    global().platform.social.login({flow_, [this](const std::optional<std::string>& token) {
                                        if (token)
                                            ask("me", {}, [this](const std::optional<std::string>& response) {
                                                // Text that does not parse is replaced by a default
                                                // Json value, so a failed request needs no branch of
                                                // its own: the test of `me.id` decides.
                                                const auto me = base::fromJson<protocol::GraphMe>(
                                                    base::Json::parse(response.value_or("")).value_or(base::Json{}));
                                                if (me.id)
                                                    checkAccount(*me.id);
                                                else
                                                    end();
                                            });
                                    }});
}

void FreeRuby::ask(const std::string& path, const platform::Social::Parameters& parameters,
                   std::function<void(const std::optional<std::string>&)> onResponse)
{
    global().platform.social.request(path, parameters, {flow_, std::move(onResponse)});
}

// Three cases: no linked account leads to the offer to link one; the mark leads to a profile
// request and a second check; a real id must equal the account just logged in. Only a match goes
// on to the friends.
void FreeRuby::checkAccount(const std::string& facebookId)
{
    auto& user = global().user;
    if (!user.fbUserID) {
        global().alert->show(MUI.FREE_RUBY_BOX_ERROR_REQUIRED_FACEBOOK_ACCOUNT,
                             {{MUI.OK_BUTTON_LABEL, MUI.NOT_NOW_BUTTON_LABEL}, linkButton},
                             {flow_, [this](int button) {
                                  end();
                                  if (button == linkButton)
                                      Navigation().showAccountInfoDialog();
                              }});
        return;  // The flow ends with the user's answer.
    }
    if (*user.fbUserID == linkedMark) {
        // Linked in this run: the server's profile tells which account it was.
        global().network->addCallback(flow_, [this, facebookId](const protocol::ServerMessage& message) {
            if (!message.is(GROUP.USER, TYPE.GET_PROFILE) || message.isPush())
                return;
            if (!message.succeeded())
                return end();  // Which account was linked stays unknown: nothing can be offered.
            const auto profile = message.dataAs<protocol::Profile>();
            // An answer about another user has the same type, so the listener passes over it and
            // goes on waiting.
            if (profile.username != global().user.username)
                return;
            // Replaces the mark, so the second check compares real ids, or offers linking if the
            // profile names no account.
            global().user.fbUserID = profile.fbUserID;
            const auto id = facebookId;  // Renewing ends this listener, and its copy.
            flow_.renew();
            checkAccount(id);
        });
        // Sent after the listener was added, so that the answer finds it.
        global().network->tcpSend({GROUP.USER, TYPE.GET_PROFILE, protocol::UserRequest{global().user.username}});
        return;
    }
    if (*user.fbUserID != facebookId) {
        global().showAlert(MUI.FREE_RUBY_BOX_ERROR_DUPLICATED_FACEBOOK_ACCOUNT);
        return end();
    }
    waiting_ = engine::runtime().stage().add<views::LoadingDialog>();
    requestPage(std::nullopt);
}

void FreeRuby::requestPage(const std::optional<std::string>& cursor)
{
    // `friendsPath` already has a `?`, so the cursor is joined with `&`, and encoded because it
    // becomes part of the query.
    const std::string path = cursor ? friendsPath + std::string("&after=") + Util::url_encode(*cursor) : friendsPath;
    ask(path, {{"fields", "id,name,picture"}},
        [this](const std::optional<std::string>& response) { receivePage(response); });
}

void FreeRuby::receivePage(const std::optional<std::string>& response)
{
    // A failed page ends the gathering; the friends gathered so far are offered.
    const auto page =
        base::fromJson<protocol::GraphFriendsPage>(base::Json::parse(response.value_or("")).value_or(base::Json{}));
    for (const auto& found : page.data)
        friends_.push_back({.userId = found.id, .username = found.name, .avatar = found.picture.data.url});
    // An empty page stops the loop even if it names a cursor. With 450 friends in pages of 200,
    // the third page holds 50; if that still has a cursor, a fourth request brings an empty page
    // and the gathering ends.
    if (!page.data.empty() && page.paging && page.paging->cursors.after)
        return requestPage(page.paging->cursors.after);

    if (auto* waiting = waiting_.get())
        waiting->close();
    // The exchange hands the list to the picker and leaves `friends_` empty.
    Navigation().showFacebookFriendDialog({std::exchange(friends_, {})});
    end();
}

void FreeRuby::invite(std::vector<protocol::FacebookFriend> invited, std::function<void()> onDialogClosed)
{
    std::vector<std::string> ids;
    for (const auto& chosen : invited)
        ids.push_back(chosen.userId);
    waiting_ = engine::runtime().stage().add<views::LoadingDialog>();
    // The claim has a lifetime of its own, as `flow_` has ended by the time the picker is used.
    // Renewing it drops the listener of an earlier claim that still waits.
    claim_.renew();
    global().platform.social.showRequestDialog(
        MUI.FACEBOOK_FRIEND_BOX_INVITE_MESSAGE, ids,
        {claim_, [this, invited = std::move(invited), onDialogClosed = std::move(onDialogClosed)](
                     const std::optional<std::vector<std::string>>& recipients) {
             if (auto* waiting = waiting_.get())
                 waiting->close();
             if (onDialogClosed)
                 onDialogClosed();
             if (!recipients)
                 return;  // Cancelled.
             // The recipients are kept for the later report. If 5 friends were chosen and 3 come
             // back as recipients, the claim lists 5 and the tracking 3.
             global().network->addCallback(claim_, [this, kept = *recipients](const protocol::ServerMessage& answer) {
                 // Failed answers pass as well, so the tracking is sent whether or not the reward
                 // was granted.
                 if (!answer.is(GROUP.USER, TYPE.EARN_RUBY_BY_INVITING_FRIENDS) || answer.isPush())
                     return;
                 const auto tracked = protocol::InvitationTracking{kept};  // Ending the claim ends this listener.
                 claim_.end();
                 global().network->tcpSend({GROUP.USER, TYPE.TRACKING_FACEBOOK_INVITATION, tracked});
             });
             global().network->tcpSend(
                 {GROUP.USER, TYPE.EARN_RUBY_BY_INVITING_FRIENDS, protocol::InvitationClaim{invited}});
         }});
}

// Callbacks that hang on `flow_` call this themselves. Ending the flow destroys them with their
// captures, so they must not use a capture afterwards.
void FreeRuby::end()
{
    if (auto* waiting = waiting_.get())
        waiting->close();
    flow_.end();
}

}  // namespace scenes
