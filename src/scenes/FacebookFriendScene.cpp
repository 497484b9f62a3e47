/*
 * Offers the friends handed over as parameters in a picker and passes the checked ones to the
 * free-Ruby service. Opening also asks the server for earlier invitations, whose friends
 * dropInvited() takes out of `friends_` before the picker filters again. invite() reads the check
 * marks from that same list.
 */
#include "scenes/FacebookFriendScene.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "core/Network.h"
#include "scenes/Services.h"
#include "views/free_ruby/FriendPicker.h"

#include <algorithm>

namespace scenes {
namespace {

// Applies while the global object holds no maximumInvitationPerDay.
constexpr int assumedDailyLimit = 20;

// Runs when the request dialog closes, perhaps after this scene has gone. It therefore uses no
// scene object, and leaves any other overlay alone.
void hidePicker()
{
    if (sceneManager().overlayName() == SCR_OVERLAY_FACEBOOK_FRIEND)
        Navigation().hideOverlay();
}

}  // namespace

void FacebookFriendScene::createScene()
{
    BaseScene::createScene();
    friends_ = params<FacebookFriendParams>().facebookFriends;
    global().network->tcpSend({GROUP.USER, TYPE.GET_FACEBOOK_FRIENDS});
    picker_ = &group().add<FriendPicker>(friends_);
    picker_->dialogEvent.listen(lifetime(), [this](FriendPicker::Event event) {
        if (event == FriendPicker::Event::Exit)
            hideOverlay();
        else
            invite();
    });
}

void FacebookFriendScene::serverCallback(const ServerMessage& message)
{
    if (message.is(GROUP.USER, TYPE.GET_FACEBOOK_FRIENDS) && !message.isPush())
        dropInvited(message.dataAs<std::vector<protocol::Invitation>>());
}

/// By id or by name, the first friend that each invitation names.
void FacebookFriendScene::dropInvited(const std::vector<protocol::Invitation>& invitations)
{
    if (!global().isExcludeOldInvitation.value_or(false))
        return;
    for (const auto& invitation : invitations) {
        const auto named = std::ranges::find_if(friends_, [&](const protocol::FacebookFriend& one) {
            // Both fields are optional, so an invitation that carries neither matches nobody.
            return (invitation.facebookUserId && one.userId == *invitation.facebookUserId) ||
                   (invitation.facebookUsername && one.username == *invitation.facebookUsername);
        });
        if (named != friends_.end())
            friends_.erase(named);
    }
    picker_->refilter();
}

void FacebookFriendScene::invite()
{
    std::vector<protocol::FacebookFriend> chosen;
    std::ranges::copy_if(friends_, std::back_inserter(chosen),
                         [](const auto& one) { return one.isChecked.value_or(false); });
    if (chosen.empty())
        return global().showAlert(MUI.FACEBOOK_FRIEND_BOX_PLEASE_CHOOSE_INVITE_ACCOUNT);
    const int dailyLimit = global().maximumInvitationPerDay.value_or(assumedDailyLimit);
    if (dailyLimit <= 0)  // Nobody may be invited today.
        return global().showAlert(base::formatPattern(MUI.BONUS_ERROR_EXCEEDS_INVITE_LIMITATION, 0));
    // The limit is positive by now; a negative one would turn into a huge size here.
    const auto limit = static_cast<std::size_t>(dailyLimit);
    // The first ones in list order stay: with a limit of 20 and 25 checked, the last 5 are
    // dropped.
    if (chosen.size() > limit)
        chosen.resize(limit);
    services().freeRuby.invite(std::move(chosen), hidePicker);
}

}  // namespace scenes
