#include "protocol/Conversations.h"

#include "local_server/Server.h"
#include "local_server/messages/Friends.h"

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

struct Conversations {
    static constexpr std::string_view savedAs = "conversations";

    std::vector<Conversation> all;  ///< Their members have only names.

    void fields(auto& field) { field("all", all); }
};

bool hasMember(const Conversation& conversation, const Account& user)
{
    return std::ranges::count(conversation.members, user.username, &ConversationMember::username) > 0;
}

/// With its members as they are now.
Conversation described(Server& server, Conversation conversation)
{
    for (auto& member : conversation.members) {
        if (const auto* account = server.accounts().find(member.username)) {
            member.type = account->type;
            member.avatar = account->avatar;
            member.isOnline = server.connections().of(member.username).has_value();
        }
    }
    return conversation;
}

void listConversations(const Request& request)
{
    std::vector<Conversation> own;
    for (const auto& conversation : request.server.state<Conversations>().all) {
        if (hasMember(conversation, request.user()))
            own.push_back(described(request.server, conversation));
    }
    request.succeed(own);
}

/// Two users have one conversation, which this finds again.
void createConversation(const Request& request, Account& other)
{
    const auto& user = request.user();
    if (&other == &user)
        return request.fail(ERROR.VALIDATION_FAILED);

    auto& all = request.server.state<Conversations>().all;
    auto found = std::ranges::find_if(all, [&](const auto& c) { return hasMember(c, user) && hasMember(c, other); });
    if (found == all.end()) {
        found = all.insert(found, {.id = Id("conversation-" + std::to_string(all.size() + 1)),
                                   .channelType = "PRIVATE",
                                   .members = {{user.username}, {other.username}},
                                   .seens = {{user.username}, {other.username}}});
    }
    request.succeed(described(request.server, *found));
}

}  // namespace

void addConversations(Server& server)
{
    server.handle(GROUP.CONVERSATION,
                  {
                      {TYPE.GET_ALL_CONVERSATION, listConversations},
                      userRoute(TYPE.CREATE_CONVERSATION, ERROR.VALIDATION_FAILED, createConversation),
                  });
}

}  // namespace local_server
