#pragma once

#include "protocol/Conversations.h"
#include "views/Kit.h"

namespace engine {
class ScrollView;
class TextField;
}  // namespace engine

namespace views {
class Label;
}

namespace views::chat_channel {

/// The chat of one conversation: a field to write in along the top, and the lines below it, the newest on top. It
/// draws what it is given; the screen sends and receives.
class ChatChannel : public Group {
public:
    /// The name of a public channel, the other member of a private conversation of two, else "...".
    [[nodiscard]] static std::string nameOf(const protocol::Conversation& conversation);

    ChatChannel(const protocol::Conversation& conversation, std::function<void()> onBack);

    /// A text to send, which is neither empty nor the prompt.
    Signal<std::string> sent;

    /// Gives a line that the server refused back to the field, before what the user has begun meanwhile.
    void putBack(const std::string& text);

    /// Several lines go below those shown, in their order; a single one goes on top and moves the others down.
    void appendMessages(const std::vector<protocol::ChatMessage>& messages);

    /// Older lines, which go below those shown in their order, however many they are: a line that came before them
    /// is newer and stays on top.
    void appendHistory(const std::vector<protocol::ChatMessage>& messages);

private:
    struct Entry {
        Handle<Group> group;
        double top = 0;  ///< Where it is, or is on its way to.
        double height = 0;
    };

    void addTopBar(std::function<void()> onBack);
    void send();
    void scrollIfLong();

    /// Draws one line with its top half a line above `y`.
    Entry renderMessage(const protocol::ChatMessage& message, double y);

    std::string prompt_;
    engine::TextField* field_ = nullptr;
    engine::ScrollView* area_ = nullptr;
    double offset_;  ///< Where the next of several lines goes.
    std::vector<Entry> listMessageLabel_;
};

}  // namespace views::chat_channel
