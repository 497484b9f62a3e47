/*
 * Feeds the lists of follows and conversations from the server and turns the user's choices into
 * requests or global events. Entering asks for both lists, and a timer then refreshes the one
 * whose tab is current. Answers reach the view through serverCallback(). Searches and the first
 * request for follows go through `waiting_`; the refreshes go straight to the network.
 */
#include "scenes/FollowingScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "protocol/Follows.h"
#include "views/following/FollowFriendView.h"

namespace scenes {
namespace {

using views::following::FollowFriendView;
using views::following::Tab;

constexpr auto refreshPeriod = 60s;

void requestFollows()
{
    global().network->tcpSend({GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS});
}

void requestConversations()
{
    global().network->tcpSend({GROUP.CONVERSATION, TYPE.GET_ALL_CONVERSATION});
}

void createConversation(const std::string& username)
{
    global().network->tcpSend({GROUP.CONVERSATION, TYPE.CREATE_CONVERSATION, protocol::UserRequest{username}});
}

}  // namespace

void FollowingScene::createScene()
{
    BaseScene::createScene();
    view_ = &group().add<FollowFriendView>([this] { hideFollowing(); });
    view_->searched.listen(lifetime(), [this](const std::string& text) {
        waiting_.send({GROUP.FRIEND, TYPE.FIND_FRIEND, protocol::UserRequest{text}});
    });
    view_->onSelectSearchResult.listen(lifetime(), [this](const protocol::FoundUser& user) { onSearchResult(user); });
    view_->followChosen.listen(lifetime(), [](const protocol::Follow& follow) {
        global().events.GET_USER_PROFILE.emit({follow.username, follow.role});
    });
    view_->conversationChosen.listen(lifetime(),
                                     [this](const protocol::Conversation& chosen) { onConversation(chosen); });
}

void FollowingScene::enterScene()
{
    listenToServer();
    refresh_.every(refreshPeriod, [this] { requestData(); });
    // Both lists are asked for whatever the tab, since the timer refreshes only the current one.
    waiting_.send({GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS});
    requestConversations();
}

void FollowingScene::requestData()
{
    // The tab is asked of the class, not of `view_`, so it is not tied to this one overlay's view.
    if (FollowFriendView::getCurrentTab() == Tab::FOLLOW)
        requestFollows();
    else
        requestConversations();
}

void FollowingScene::serverCallback(const ServerMessage& message)
{
    // Stands before the test for success, so that a failed answer ends the wait too.
    waiting_.stop();
    if (!message.succeeded())
        return;
    // An answer to a follow or unfollow serves only as a signal to fetch the whole list again. The
    // view is likewise told that conversations changed without being handed the answer's data.
    if (message.is(GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS))
        view_->setFollows(message.dataAs<protocol::FollowsAnswer>().follows);
    else if (message.is(GROUP.FRIEND, TYPE.FOLLOW) || message.is(GROUP.FRIEND, TYPE.UNFOLLOW))
        requestFollows();
    else if (message.is(GROUP.CONVERSATION, TYPE.GET_ALL_CONVERSATION))
        view_->conversationsChanged();
    else if (message.is(GROUP.FRIEND, TYPE.FIND_FRIEND))
        view_->onSearchFriendData(message.dataAs<protocol::FindFriendAnswer>().users);
}

// One search serves both tabs: on the follow tab a found user's profile opens, on the other a
// conversation with them is created.
void FollowingScene::onSearchResult(const protocol::FoundUser& user)
{
    if (FollowFriendView::getCurrentTab() == Tab::FOLLOW)
        global().events.GET_USER_PROFILE.emit({user.username});
    else
        createConversation(user.username);
}

/// The conversation with the administrator is made when it is first chosen; the network object then opens it.
void FollowingScene::onConversation(const protocol::Conversation& conversation)
{
    if (conversation.id.empty())
        createConversation("admin");
    else
        global().events.OPEN_CHAT_CHANNEL.emit(conversation);
}

}  // namespace scenes
