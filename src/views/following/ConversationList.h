#pragma once

#include "protocol/Conversations.h"
#include "views/widget/Lists.h"

namespace views::following {

/// The user's conversations, with their unread counts, below a row for writing to the administrator unless the
/// administrator is already among them.
class ConversationList : public Group {
public:
    ConversationList(std::vector<protocol::Conversation> conversations, double top, double height);

    /// A row was tapped. The administrator's row carries a conversation without an identifier, which is yet to be
    /// made.
    Signal<protocol::Conversation> chosen;

    [[nodiscard]] const std::vector<protocol::Conversation>& rows() const { return rows_; }

private:
    void drawRow(const Row& row) const;

    std::vector<protocol::Conversation> rows_;
};

/// The member of a private conversation of two who is not the user; nothing for any other conversation.
[[nodiscard]] const protocol::ConversationMember* otherMember(const protocol::Conversation& conversation);

}  // namespace views::following
