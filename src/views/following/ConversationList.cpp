#include "views/following/ConversationList.h"

#include "core/Global.h"
#include "core/util/Account.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/CountBadge.h"
#include "views/following/Rows.h"

#include <algorithm>

namespace views::following {
namespace {

constexpr const char* adminName = "admin";
constexpr Point badgeShift{12, -11};

// Goes by the seen counts and not by the members, so a conversation without an entry for the
// administrator there doesn't count as his.
bool isSeenByAdmin(const protocol::Conversation& conversation)
{
    return std::ranges::count(conversation.seens, adminName, &protocol::SeenCount::username) > 0;
}

protocol::ConversationMember adminMember(std::string username)
{
    return {.username = std::move(username), .type = 0, .avatar = defaultAvatar, .isOnline = true, .lastUsedDevice = 0};
}

/// Stands for the conversation with the administrator until the server has made it.
protocol::Conversation adminConversation()
{
    return {
        .channelType = "PRIVATE", .members = {adminMember(adminName), adminMember(global().user.username)}, .count = 0};
}

std::vector<protocol::Conversation> withAdminRow(std::vector<protocol::Conversation> conversations)
{
    // The administrator gets no row for writing to himself.
    if (global().user.username != adminName && std::ranges::none_of(conversations, isSeenByAdmin))
        conversations.insert(conversations.begin(), adminConversation());
    return conversations;
}

void addBadge(Group& row, int count)
{
    row.add<CountBadge>({.picture = "red-dot.png", .at = pictureAt + badgeShift}).setCount(count);
}

}  // namespace

const protocol::ConversationMember* otherMember(const protocol::Conversation& conversation)
{
    const auto& members = conversation.members;
    if (conversation.channelType != "PRIVATE" || members.size() != 2)
        return nullptr;
    return members[1].username == global().user.username ? &members[0] : &members[1];
}

ConversationList::ConversationList(std::vector<protocol::Conversation> conversations, double top, double height)
    : rows_(withAdminRow(std::move(conversations)))
{
    // Starts 2 lower and is 2 shorter, so the lower edge stays at top + height.
    auto& list = add<ListView>(
        {.at = {0, top + 2}, .size = {WIDTH, height - 2}, .onRowRender = [this](const Row& row) { drawRow(row); }});
    setRows(list, rows_.size(), {.height = rowHeight});
    onRowTap(list, [this](std::size_t index) { chosen.emit(rows_.at(index)); });
}

void ConversationList::drawRow(const Row& row) const
{
    const auto& conversation = rows_.at(row.index);
    if (conversation.channelType == "PRIVATE") {
        // A private conversation without exactly two members still gets a row and a badge, but
        // with the default picture, an empty name and no presence mark.
        const auto* other = otherMember(conversation);
        addPerson(row.group, other ? other->avatar.value_or(defaultAvatar) : defaultAvatar,
                  other ? other->username : "");
        addBadge(row.group, Util::countNewMessages(conversation));
        if (other)
            addPresenceMark(row.group, {other->isOnline, other->lastUsedDevice, other->lastLoginAt});
    } else if (conversation.channelType == "PUBLIC") {
        row.group.addImage(getImagePath("tour-icon.png"), pictureSize, pictureAt);
        addName(row.group, conversation.channelName.value_or(""));
        addBadge(row.group, Util::countNewMessages(conversation));
    }
}

}  // namespace views::following
