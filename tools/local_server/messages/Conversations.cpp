/*
 * Carries chat between users, in private conversations of two and in one public channel. Handlers
 * find the conversation through named, which also checks that the user belongs to it; requests and
 * the console command both deliver through post, which stores the line, counts it and pushes it.
 * How much a user has read is a count set beside the conversation's own, and it moves when the
 * user joins the chat or a line arrives while the chat is open.
 */
#include "protocol/Conversations.h"

#include "local_server/Server.h"
#include "local_server/messages/Follows.h"
#include "local_server/messages/Friends.h"

#include <algorithm>
#include <set>

namespace local_server {

using namespace protocol;

namespace {

constexpr const char* adminName = "admin";
constexpr const char* publicChannelId = "public-1";
constexpr const char* publicChannelName = "Velmarind";
constexpr std::size_t longestText = 500;  // In bytes.
constexpr std::size_t mostLines = 50;     // That GET_MESSAGE gives.

struct Conversations {
    static constexpr std::string_view savedAs = "conversations";

    std::vector<Conversation> all;                                         ///< Their members have only names.
    std::map<std::string, std::vector<ChatMessage>, std::less<>> linesOf;  ///< By conversation, oldest first.

    /// Who has the chat of a conversation open, by conversation.
    std::map<std::string, std::set<std::string>, std::less<>> joined;

    // joined is left out on purpose of the saved state: after a restart no connection is there to
    // have a chat open.
    void fields(auto& field)
    {
        field("all", all);
        field("linesOf", linesOf);
    }

    // The pointer holds until a conversation is added, since the vector may then move its
    // elements.
    Conversation* find(const Id& id)
    {
        const auto found = std::ranges::find(all, id, &Conversation::id);
        return found == all.end() ? nullptr : &*found;
    }
};

bool isPublic(const Conversation& conversation)
{
    return conversation.channelType == "PUBLIC";
}

// Everyone belongs to a public channel, though its list of members is empty.
bool hasMember(const Conversation& conversation, const std::string& username)
{
    return isPublic(conversation) || std::ranges::count(conversation.members, username, &ConversationMember::username);
}

bool hasMember(const Conversation& conversation, const Account& user)
{
    return hasMember(conversation, user.username);
}

// Makes the user's entry on first use. The reference holds until another entry is added to the
// same conversation.
SeenCount& seenBy(Conversation& conversation, const std::string& username)
{
    auto found = std::ranges::find(conversation.seens, username, &SeenCount::username);
    if (found == conversation.seens.end())
        found = conversation.seens.insert(found, {username});
    return *found;
}

/// With its members as they are now. A public channel shows each user only their own count: it has no members to
/// list, and the others' counts are none of their business.
Conversation described(Server& server, Conversation conversation, const Account& viewer)
{
    // The conversation came by value, so what is filled in here goes into the answer and not into
    // the saved state.
    for (auto& member : conversation.members) {
        if (const auto* account = server.accounts().find(member.username)) {
            member.type = account->type;
            member.avatar = account->avatar;
            member.isOnline = server.connections().of(member.username).has_value();
        }
        // Looked up apart from the account. A member who has no entry keeps the fields as they
        // were.
        const auto& presence = server.state<Presence>().of;
        if (const auto seen = presence.find(member.username); seen != presence.end()) {
            member.lastLoginAt = seen->second.lastLoginAt;
            member.lastUsedDevice = seen->second.lastUsedDevice;
        }
    }
    if (isPublic(conversation))
        std::erase_if(conversation.seens, [&](const SeenCount& seen) { return seen.username != viewer.username; });
    return conversation;
}

void listConversations(const Request& request)
{
    std::vector<Conversation> own;
    for (const auto& conversation : request.server.state<Conversations>().all) {
        if (hasMember(conversation, request.user()))
            own.push_back(described(request.server, conversation, request.user()));
    }
    request.succeed(own);
}

/// Two users have one conversation, which this finds again.
Conversation& conversationOf(Server& server, const Account& user, const Account& other)
{
    auto& all = server.state<Conversations>().all;
    // Public channels must be left out: hasMember is true there for any two users, so the channel
    // would pass for their private conversation.
    auto found = std::ranges::find_if(
        all, [&](const Conversation& c) { return !isPublic(c) && hasMember(c, user) && hasMember(c, other); });
    if (found == all.end()) {
        // The number comes from the size of the list, which only grows. With just the public
        // channel there, the first private conversation is "conversation-2".
        found = all.insert(all.end(), {.id = Id("conversation-" + std::to_string(all.size() + 1)),
                                       .channelType = "PRIVATE",
                                       .members = {{user.username}, {other.username}},
                                       .seens = {{user.username}, {other.username}}});
    }
    return *found;
}

void createConversation(const Request& request, Account& other)
{
    const auto& user = request.user();
    // Without this, conversationOf would look for the same user twice and find any private
    // conversation that the user has.
    if (&other == &user)
        return request.fail(ERROR.VALIDATION_FAILED);
    request.succeed(described(request.server, conversationOf(request.server, user, other), user));
}

/// The user's conversation that the request names, or nothing after a refusal.
Conversation* named(const Request& request)
{
    auto* conversation =
        request.server.state<Conversations>().find(request.dataAs<ConversationRequest>().conversationId);
    // An unknown conversation and one that the user is not in get the same error.
    if (!conversation || !hasMember(*conversation, request.user())) {
        request.fail(ERROR.VALIDATION_FAILED);
        return nullptr;
    }
    return conversation;
}

void getMessages(const Request& request)
{
    auto* conversation = named(request);
    if (!conversation)
        return;
    const auto& lines = request.server.state<Conversations>().linesOf[conversation->id.text()];
    MessagesAnswer answer;
    // Newest first, and no more than mostLines: of 120 lines, the answer has the 120th down to the
    // 71st.
    for (auto line = lines.rbegin(); line != lines.rend() && answer.messages.size() < mostLines; ++line)
        answer.messages.push_back({.text = line->text, .sender = line->sender});
    request.succeed(answer);
}

void join(const Request& request)
{
    if (auto* conversation = named(request)) {
        // From now on post counts new lines as seen by this user, until the user leaves or goes
        // offline.
        request.server.state<Conversations>().joined[conversation->id.text()].insert(request.user().username);
        // Opening the chat marks everything so far as read.
        seenBy(*conversation, request.user().username).count = conversation->count;
        request.succeed();
    }
}

// The seen count stays where it is, so lines that come later show up as unread.
void leave(const Request& request)
{
    if (auto* conversation = named(request)) {
        request.server.state<Conversations>().joined[conversation->id.text()].erase(request.user().username);
        request.succeed();
    }
}

/// Counts the line and pushes it to every member, the writer included. Those who have the chat open have seen it.
void post(Server& server, Conversation& conversation, const std::string& sender, const std::string& text)
{
    auto& state = server.state<Conversations>();
    const ChatMessage line{.conversationId = conversation.id, .text = text, .sender = sender};
    state.linesOf[conversation.id.text()].push_back(line);
    // Must come before the loop, which copies the new count. If it goes from 7 to 8, those with
    // the chat open are set to 8, and the others keep their old count and have one more unread.
    ++conversation.count;
    for (const auto& reader : state.joined[conversation.id.text()])
        seenBy(conversation, reader).count = conversation.count;

    std::vector<std::string> members;
    // The public channel lists no members, so its lines go to whoever is online at this moment.
    if (isPublic(conversation))
        members = server.connections().onlineUsers();
    else
        std::ranges::transform(conversation.members, std::back_inserter(members), &ConversationMember::username);
    for (const auto& member : members)
        server.push(member, GROUP.CONVERSATION, TYPE.NEW_CONVERSATION_MESSAGE, line);
}

void sendMessage(const Request& request)
{
    auto* conversation = named(request);
    if (!conversation)
        return;
    const auto text = request.dataAs<MessageRequest>().text;
    // Refuses a text of nothing but blanks, the empty one included.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos || text.size() > longestText)
        return request.fail(ERROR.VALIDATION_FAILED);
    // The request is answered before the line is pushed, as the push goes to the writer too.
    request.succeed();
    post(request.server, *conversation, request.user().username, text);
}

/// To a user, or to the public channel by its name.
void chat(CommandLine& line)
{
    auto& server = line.server;
    auto& from = line.account();
    const auto to = line.word();
    const auto text = line.text();
    auto* other = server.accounts().find(to);
    // The sender is compared by address, which works because both come from the server's own
    // accounts.
    if (text.empty() || other == &from)
        CommandLine::refuse("chat needs two users, or a user and the public channel, and a text");
    // Users are tried first, so an account with the channel's name would get the line. The limit
    // of longestText is not applied to the console.
    if (other)
        post(server, conversationOf(server, from, *other), from.username, text);
    else if (to == publicChannelName)
        post(server, *server.state<Conversations>().find(Id(publicChannelId)), from.username, text);
    else
        CommandLine::refuse("there is no user " + to);
}

void addPublicChannel(Server& server)
{
    auto& all = server.state<Conversations>().all;
    // A saved state already has the channel. A new one goes to the front, so that
    // listConversations gives it first.
    if (!server.state<Conversations>().find(Id(publicChannelId)))
        all.insert(all.begin(), {.id = Id(publicChannelId), .channelType = "PUBLIC", .channelName = publicChannelName});
}

}  // namespace

void addConversations(Server& server)
{
    // Opened at the start, so that users can begin a conversation with this account.
    server.accounts().open(adminName, server.now());
    addPublicChannel(server);
    // A connection may end without a leave request; post would otherwise go on marking lines as
    // seen by someone who is gone.
    server.connections().wentOffline.listen(server.lifetime(), [&server](const std::string& username) {
        for (auto& [id, readers] : server.state<Conversations>().joined)
            readers.erase(username);
    });
    server.handle(GROUP.CONVERSATION,
                  {
                      {TYPE.GET_ALL_CONVERSATION, listConversations},
                      userRoute(TYPE.CREATE_CONVERSATION, ERROR.VALIDATION_FAILED, createConversation),
                      {TYPE.GET_MESSAGE, getMessages},
                      {TYPE.JOIN_CHATTING_GROUP, join},
                      {TYPE.LEAVE_CHATTING_GROUP, leave},
                      {TYPE.SEND_MESSAGE, sendMessage},
                  });
    server.console().add(
        {{"chat FROM TO TEXT", "send a line of chat from a user to another, or to the channel Velmarind", chat}});
}

}  // namespace local_server
