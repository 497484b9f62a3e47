#pragma once

#include "protocol/Types.h"

namespace protocol {

struct ConversationMember {
    std::string username;
    std::optional<int> type;
    std::optional<std::string> avatar;
    bool isOnline = false;
    std::optional<std::string> lastLoginAt;
    std::optional<int> lastUsedDevice;  ///< 0 a desktop, anything else a phone.
    base::Json others;

    void fields(auto& field)
    {
        field("username", username);
        field("type", type);
        field("avatar", avatar);
        field("isOnline", isOnline);
        field("lastLoginAt", lastLoginAt);
        field("lastUsedDevice", lastUsedDevice);
        field.unknown(others);
    }
};

/// How many of a conversation's messages one member has seen.
struct SeenCount {
    std::string username;
    int count = 0;

    void fields(auto& field)
    {
        field("username", username);
        field("count", count);
    }
};

/// The data of a CREATE_CONVERSATION answer; that of a GET_ALL_CONVERSATION answer is a list of them.
struct Conversation {
    Id id;
    std::string channelType;  ///< "PRIVATE" or "PUBLIC".
    std::optional<std::string> channelName;
    std::vector<ConversationMember> members;
    int count = 0;  ///< Of its messages.
    std::vector<SeenCount> seens;
    base::Json others;

    void fields(auto& field)
    {
        field("_id", id);
        field("channelType", channelType);
        field("channelName", channelName);
        field("members", members);
        field("count", count);
        field("seens", seens);
        field.unknown(others);
    }
};

/// One line of a conversation. As the data of a NEW_CONVERSATION_MESSAGE push it also names its conversation.
struct ChatMessage {
    std::optional<Id> conversationId;
    std::string text;
    std::string sender;

    void fields(auto& field)
    {
        field("conversationId", conversationId);
        field("text", text);
        field("sender", sender);
    }
};

/// The data of GET_MESSAGE, JOIN_CHATTING_GROUP and LEAVE_CHATTING_GROUP.
struct ConversationRequest {
    Id conversationId;

    void fields(auto& field) { field("conversationId", conversationId); }
};

/// The data of SEND_MESSAGE.
struct MessageRequest {
    Id conversationId;
    std::string text;

    void fields(auto& field)
    {
        field("conversationId", conversationId);
        field("text", text);
    }
};

/// The data of a successful GET_MESSAGE answer: the conversation's lines, newest first.
struct MessagesAnswer {
    std::vector<ChatMessage> messages;

    void fields(auto& field) { field("messages", messages); }
};

}  // namespace protocol
