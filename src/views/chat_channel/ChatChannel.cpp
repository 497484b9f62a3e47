/*
 * Shows a conversation with the newest messages at the top and an input field in the bar above
 * them. What the user enters leaves through the `sent` signal and is not drawn here; messages
 * appear when they are passed to appendMessages. A single one goes on top and pushes the others
 * down, while several go below as history. Both ways share renderMessage, the list of entries and
 * offset_, the place where the next history begins. These must change together, or later messages
 * would overlap or leave holes.
 */
#include "views/chat_channel/ChatChannel.h"

#include "base/Utf8.h"
#include "core/Global.h"
#include "engine/ScrollView.h"
#include "engine/TextField.h"
#include "views/Controls.h"
#include "views/TextField.h"

namespace views::chat_channel {
namespace {

constexpr double barHeight = 40;
constexpr double buttonX = 20;
constexpr double sendWidth = 56;
constexpr double fieldLeft = 44;
constexpr double firstTop = 10;
constexpr double margin = 5;
constexpr double entrySpacing = 20;
constexpr double scrollFrom = 0.9;  // Of the screen's height.
constexpr Font font{.size = FONT_SIZE};

constexpr auto slideTime = 100ms;
constexpr auto scrollTime = 200ms;

constexpr Color groundColor = palette::lacquer;

/// What a line of chat may be wide.
double lineWidth()
{
    return WIDTH - 2 * margin;
}
constexpr double faint = 0.5;

}  // namespace

// A private conversation is named after the other member: with ann and bob, bob sees "ann" and ann
// sees "bob". A private one without exactly two members, or any other type, gives "...", and a
// public one without a name gives an empty text.
std::string ChatChannel::nameOf(const protocol::Conversation& conversation)
{
    if (conversation.channelType == "PUBLIC")
        return conversation.channelName.value_or("");
    const auto& members = conversation.members;
    if (conversation.channelType == "PRIVATE" && members.size() == 2)
        return members[1].username == global().user.username ? members[0].username : members[1].username;
    return "...";
}

ChatChannel::ChatChannel(const protocol::Conversation& conversation, std::function<void()> onBack)
    : prompt_(MUI.CONVERSATION_CHANNEL_INPUT_MESSAGE_PLACEHOLDER + base::utf8::isolated(nameOf(conversation))),
      offset_(firstTop)
{
    addRect({WIDTH, HEIGHT}, screenCenter(), groundColor).blockTouches();
    area_ = &add<engine::ScrollView>({.at = {0, barHeight}, .size = {WIDTH, HEIGHT - barHeight}});
    area_->touched.listen(lifetime(), [](const Touch&) { hideKeyboard(); });
    area_->onTap([] { hideKeyboard(); });
    // Added after the scroll view, so the bar lies over it.
    addTopBar(std::move(onBack));
}

void ChatChannel::addTopBar(std::function<void()> onBack)
{
    addRect({WIDTH, barHeight}, {}, palette::panel, anchor::TopLeft).blockTouches();
    addRect({WIDTH, 1}, {0, barHeight}, palette::hairline, anchor::BottomLeft);
    add<Button>({.at = {buttonX, barHeight / 2},
                 .size = {barHeight, barHeight},
                 .images = withoutHighlight("following/Back_icon"),
                 .onRelease = std::move(onBack)});

    const double fieldRight = WIDTH - sendWidth - margin;
    field_ = &add<engine::TextField>({.at = {(fieldLeft + fieldRight) / 2, barHeight / 2},
                                      .size = {fieldRight - fieldLeft, STANDARD_SIZE},
                                      .placeholder = prompt_,
                                      .font = font,
                                      .color = palette::ivory,
                                      .placeholderColor = palette::ivory.withAlpha(0.6)});
    // The prompt is also the field's real text, and comparing with it tells an untouched field
    // from a typed one. Changing how it is written here means changing the tests in the listener,
    // send() and putBack() too.
    field_->setText(prompt_);
    field_->setAlpha(faint);
    field_->userInput.listen(lifetime(), [this](EditPhase phase) {
        // Just the untouched prompt is cleared, so a draft survives when the user comes back to
        // the field.
        if (phase == EditPhase::Began && field_->text() == prompt_)
            field_->setText("");
        else if (phase == EditPhase::Submitted)
            send();
    });
    add<Button>({.at = {WIDTH - margin - sendWidth / 2, barHeight / 2},
                 .size = {sendWidth, STANDARD_SIZE - 4},
                 .shape = {.fill = {palette::amber, palette::amber.withAlpha(0.7)}, .cornerRadius = 4},
                 .text = MUI.CONVERSATION_CHANNEL_SEND_BUTTON_LABEL,
                 .textColor = darkLabel,
                 .onRelease = [this] { send(); }});
}

// Reached from the button and from the keyboard's submit alike. An empty field or the bare prompt
// sends nothing and leaves the keyboard open.
void ChatChannel::send()
{
    const auto text = field_->text();
    if (text.empty() || text == prompt_)
        return;
    // The text was copied above, so the field is already empty when listeners run, and one that
    // calls putBack() does not have its text wiped afterwards.
    field_->setText("");
    hideKeyboard();
    sent.emit(text);
}

void ChatChannel::putBack(const std::string& text)
{
    const auto typed = field_->text();
    // The returned text goes before what was typed meanwhile: "hello" put back on "you" gives
    // "hello you". An empty field or the prompt is simply replaced.
    field_->setText(typed.empty() || typed == prompt_ ? text : text + " " + typed);
}

// Draws the message at `y` in the scrolled content and measures it. It neither stores the entry
// nor moves offset_; both are left to the callers.
ChatChannel::Entry ChatChannel::renderMessage(const protocol::ChatMessage& message, double y)
{
    auto& group = area_->content().addGroup({0, y});
    const auto& sender = group.add<Label>({.text = base::utf8::isolated(message.sender) + ":",
                                           .at = {margin, 0},
                                           .textColor = COLOR::YELLOW,
                                           .textAlign = Align::Left});
    // The text begins beside the sender and wraps below him, between words or else between characters.
    const auto [first, rest] = engine::firstLine(message.text, font, lineWidth() - sender.width());
    const auto& line =
        group.add<Label>({.text = std::string(first), .at = {sender.right(), 0}, .textAlign = Align::Left});
    double height = line.height() + entrySpacing;
    if (!rest.empty()) {
        height += group
                      .add<Text>({.text = std::string(rest),
                                  .at = {margin, sender.height() / 2},
                                  .font = font,
                                  .anchor = anchor::TopLeft,
                                  .box = {lineWidth(), 0}})
                      .height();
    }
    return {group, y, height};
}

void ChatChannel::appendMessages(const std::vector<protocol::ChatMessage>& messages)
{
    // The count alone decides: one message is taken as new, any other number, none included, as
    // history.
    if (messages.size() != 1)
        return appendHistory(messages);
    // On top of the others, which move down to make room, as does the place of the history still to come.
    const auto entry = renderMessage(messages.front(), firstTop);
    // Runs before the new entry is stored, or that entry would move itself. The stored top changes
    // at once and the slide merely follows it, so a message that arrives during a slide still adds
    // to the final place. With a new height of 34, an entry at 10 goes to 44.
    for (auto& earlier : listMessageLabel_) {
        earlier.top += entry.height;
        // An entry whose group is gone has nothing to slide, but its top is still kept up to date.
        if (earlier.group)
            engine::tween(*earlier.group, {.time = slideTime, .y = earlier.top});
    }
    offset_ += entry.height;
    listMessageLabel_.push_back(entry);
    scrollIfLong();
}

void ChatChannel::appendHistory(const std::vector<protocol::ChatMessage>& messages)
{
    // Lays the messages downwards in the order given. From 10, heights of 34 and 62 give tops of
    // 10 and 44 and leave offset_ at 106.
    for (const auto& message : messages) {
        const auto entry = renderMessage(message, offset_);
        offset_ += entry.height;
        listMessageLabel_.push_back(entry);
    }
    if (!messages.empty())
        scrollIfLong();
}

void ChatChannel::scrollIfLong()
{
    // offset_ is also the lower end of what has been laid out, so it tells how long the chat is. A
    // short one stays as it is; from nine tenths of the screen's height on, the view returns to
    // the newest message.
    if (offset_ >= scrollFrom * HEIGHT)
        area_->scrollToStart(scrollTime);
}

}  // namespace views::chat_channel
