/*
 * Checks chats, follows, user search and notifications between two signed-in users on one server.
 * A test usually acts as one user, or through the console, and then looks at what was pushed to
 * the other and at what that user's lists say. Pushed messages wait in a client's inbox until they
 * are taken, so each look covers what came since the last one. The clock stands still unless a
 * test moves it, which makes login times exact.
 */
#include "Client.h"
#include "local_server/messages/Follows.h"
#include "protocol/Conversations.h"
#include "protocol/Follows.h"
#include "protocol/Notifications.h"

#include <gmock/gmock.h>

namespace local_server {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

constexpr Time start = std::chrono::sys_days(std::chrono::year(2026) / 3 / 1) + 9h + 30min;

struct Social : testing::Test {
    Server server{{.now = start}};
    Client lan{server, "lanh"};
    Client minh{server, "Minh"};

    std::vector<Conversation> conversationsOf(Client& client)
    {
        return client.send({GROUP.CONVERSATION, TYPE.GET_ALL_CONVERSATION}).dataAs<std::vector<Conversation>>();
    }

    Conversation open(Client& client, const std::string& with)
    {
        return client.send({GROUP.CONVERSATION, TYPE.CREATE_CONVERSATION, UserRequest{with}}).dataAs<Conversation>();
    }

    // Gives -1 when the conversation has no entry for the user, which keeps "not a member" apart
    // from a member who has seen 0 lines.
    static int seenBy(const Conversation& conversation, const std::string& username)
    {
        const auto seen = std::ranges::find(conversation.seens, username, &SeenCount::username);
        return seen == conversation.seens.end() ? -1 : seen->count;
    }

    // Taking removes the pushes from the inbox, so a second call returns just the lines that came
    // in between.
    static std::vector<ChatMessage> lines(Client& client)
    {
        auto pushes = client.take(TYPE.NEW_CONVERSATION_MESSAGE);
        std::vector<ChatMessage> result;
        for (const auto& push : pushes)
            result.push_back(push.dataAs<ChatMessage>());
        return result;
    }
};

TEST_F(Social, EveryUserHasThePublicChannelAndAdminCanBeWritten)
{
    const auto all = conversationsOf(lan);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].channelType, "PUBLIC");
    EXPECT_TRUE(all[0].seens.empty());
    // No client has signed in as admin here, so a conversation can be opened with someone who is
    // not connected.
    EXPECT_TRUE(open(lan, "admin").id.text().starts_with("conversation-"));
    EXPECT_EQ(conversationsOf(lan).size(), 2u);
}

TEST_F(Social, ALineReachesBothMembersAndIsSeenOnlyByThoseInTheChat)
{
    const auto chat = open(lan, "Minh");
    const ConversationRequest request{chat.id};
    // Being in the chat is what makes lines count as seen. Lan joins and Minh does not, so after
    // two lines the counts are 2 and 0.
    EXPECT_TRUE(lan.send({GROUP.CONVERSATION, TYPE.JOIN_CHATTING_GROUP, request}).succeeded());
    for (const char* text : {"one", "two"})
        EXPECT_TRUE(lan.send({GROUP.CONVERSATION, TYPE.SEND_MESSAGE, MessageRequest{chat.id, text}}).succeeded());
    // A line of spaces alone is refused; the counts of two further down show that it was not
    // stored.
    EXPECT_EQ(lan.send({GROUP.CONVERSATION, TYPE.SEND_MESSAGE, MessageRequest{chat.id, "  "}}).errorType(),
              ERROR.VALIDATION_FAILED);

    const auto pushed = lines(minh);
    ASSERT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[1].conversationId, chat.id);
    EXPECT_EQ(pushed[1].sender, "lanh");
    EXPECT_EQ(lines(lan).size(), 2u);

    // Index 0 is the public channel that everyone has, so the private chat stands at 1.
    auto listed = conversationsOf(minh).at(1);
    EXPECT_EQ(listed.count, 2);
    EXPECT_EQ(seenBy(listed, "lanh"), 2);
    EXPECT_EQ(seenBy(listed, "Minh"), 0);

    const auto history = minh.send({GROUP.CONVERSATION, TYPE.GET_MESSAGE, request}).dataAs<MessagesAnswer>();
    // History comes newest first, while the pushes above came in the order of sending.
    EXPECT_THAT(history.messages, ElementsAre(Field(&ChatMessage::text, "two"), Field(&ChatMessage::text, "one")));
    minh.send({GROUP.CONVERSATION, TYPE.JOIN_CHATTING_GROUP, request});
    EXPECT_EQ(seenBy(conversationsOf(minh).at(1), "Minh"), 2);

    // Now the roles are turned round: Minh is in the chat and lan has left. The third line
    // therefore raises Minh's count to 3 and leaves lan's at 2.
    lan.send({GROUP.CONVERSATION, TYPE.LEAVE_CHATTING_GROUP, request});
    server.console().run("chat Minh lanh three");
    EXPECT_EQ(seenBy(conversationsOf(lan).at(1), "lanh"), 2);
    EXPECT_EQ(seenBy(conversationsOf(minh).at(1), "Minh"), 3);

    server.console().run("chat Minh Velmarind to all");
    EXPECT_EQ(lines(lan).back().text, "to all");

    // A user who is no member can neither read the history nor has been sent any of the lines.
    Client outsider(server, "thuha");
    EXPECT_EQ(outsider.send({GROUP.CONVERSATION, TYPE.GET_MESSAGE, request}).errorType(), ERROR.VALIDATION_FAILED);
    EXPECT_TRUE(lines(outsider).empty());
}

TEST_F(Social, FollowsCarryPresenceAndTheSearchFoldsLetters)
{
    EXPECT_TRUE(lan.post({GROUP.FRIEND, TYPE.FOLLOW, UserRequest{"Minh"}}).succeeded());
    auto follows = lan.send({GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS}).dataAs<FollowsAnswer>().follows;
    ASSERT_EQ(follows.size(), 1u);
    EXPECT_TRUE(follows[0].isOnline);
    EXPECT_EQ(follows[0].lastLoginAt, "2026-03-01T09:30:00.000Z");
    EXPECT_FALSE(follows[0].role);

    const auto find = [&](const char* text) {
        std::vector<std::string> names;
        for (const auto& user :
             lan.send({GROUP.FRIEND, TYPE.FIND_FRIEND, UserRequest{text}}).dataAs<FindFriendAnswer>().users)
            names.push_back(user.username);
        return names;
    };
    // The search ignores case and matches inside a name: "iNH" finds "Minh".
    EXPECT_THAT(find("iNH"), ElementsAre("Minh"));
    EXPECT_THAT(find("an"), ElementsAre());  // Only the searcher matches.
    // An empty text is an error of its own, rather than a match for everybody.
    EXPECT_EQ(lan.send({GROUP.FRIEND, TYPE.FIND_FRIEND, UserRequest{""}}).errorType(), ERROR.INVALID_REQUEST_FIND_USER);
}

TEST_F(Social, ASignInThatReplacesALiveConnectionStillCounts)
{
    EXPECT_TRUE(lan.post({GROUP.FRIEND, TYPE.FOLLOW, UserRequest{"Minh"}}).succeeded());
    // Moving the clock by an hour lets the new login, at 10:30, be told from the first one at
    // 09:30.
    server.advanceTo(start + 1h);
    Client again{server};  // Minh on a new socket, before the server has seen the old one go.
    again.token = minh.token;
    ASSERT_TRUE(again.connect().succeeded());
    const auto follows = lan.send({GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS}).dataAs<FollowsAnswer>().follows;
    ASSERT_EQ(follows.size(), 1u);
    // The old socket's end must not mark Minh offline, since the new one has already taken its
    // place.
    EXPECT_TRUE(follows[0].isOnline);
    EXPECT_EQ(follows[0].lastLoginAt, "2026-03-01T10:30:00.000Z");
}

TEST_F(Social, ANotificationMayHaveTwoLanguages)
{
    // The bar divides the two languages, and the spaces around it belong to neither text.
    server.console().run("notify lanh Good evening | Chào buổi tối");
    const auto pushed = lan.take(TYPE.GET_NOTIFICATION).at(0).dataAs<NotificationPush>().message.value();
    EXPECT_EQ(pushed.en, "Good evening");
    EXPECT_EQ(pushed.vi, "Chào buổi tối");
}

}  // namespace
}  // namespace local_server
