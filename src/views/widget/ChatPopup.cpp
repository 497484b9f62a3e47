#include "views/widget/ChatPopup.h"

#include "base/Utf8.h"
#include "core/constants/Device.h"
#include "views/Controls.h"
#include "views/widget/EntryBar.h"
#include "views/widget/Lists.h"

namespace views {
namespace {

constexpr auto entryPeriod = 1s;
constexpr auto openingTime = 100ms;
constexpr auto doubleTapTime = 350ms;
constexpr std::size_t longestLog = 31;

constexpr double dimOpacity = 0.7;
constexpr double buttonInset = 17;
constexpr double logTop = 40;
constexpr double logBottomMargin = 26;
constexpr double lineHeight = 15;
constexpr double rowSpacing = 5;
constexpr double messageIndent = 5;
constexpr double noteIndent = 20;

}  // namespace

ChatPopup::ChatPopup(Options options) : username_(std::move(options.username))
{
    addDim(*this, dimOpacity, [this] { cancel(); });
    bar_ = &add<EntryBar>({.placeholder = Constants::IS_ANDROID ? std::move(options.placeholder) : "",
                           .buttonInset = buttonInset,
                           .onBack = [this] { hide(); },
                           .onEnter = [this] { send(); }});
    bar_->field().userInput.listen(lifetime(), [this](EditPhase phase) {
        if (phase == EditPhase::Editing)
            limitTyping();
        else if (phase == EditPhase::Submitted)
            send();
    });
    addLog();
    setVisible(false);
}

void ChatPopup::show()
{
    setVisible(true);
    bar_->field().focus();
    deafUntil_ = engine::now() + openingTime;
}

void ChatPopup::hide()
{
    if (bar_->field().hasFocus())
        hideKeyboard();
    setVisible(false);
}

bool ChatPopup::closeIfOpen()
{
    const bool wasOpen = isVisible();
    if (wasOpen)
        hide();
    return wasOpen;
}

void ChatPopup::append(ChatEntry entry)
{
    chatQueue_.push_back(std::move(entry));
    if (pace_.isActive())
        return;
    pace_.every(entryPeriod, [this] { logNextEntry(); });
    logNextEntry();
}

void ChatPopup::addLog()
{
    log_ = &add<ListView>({.at = {0, logTop},
                           .size = {WIDTH, HEIGHT - logTop - logBottomMargin},
                           .onRowRender = [this](const Row& row) { drawRow(row); }});
    log_->touched.listen(lifetime(), [this](const Touch& step) {
        hideKeyboard();
        if (step.ended() && distance(step.start, step.position) <= engine::tapSlop)
            cancel();
    });
}

void ChatPopup::limitTyping()
{
    const std::string typed = bar_->field().text();
    if (typed.size() > Constants::NUMBER_PREVENT_CHAT)
        bar_->field().setText(std::string(base::utf8::prefixWithin(typed, Constants::NUMBER_PREVENT_CHAT)));
}

void ChatPopup::send()
{
    if (const auto message = bar_->takeText()) {
        popupEvent.emit({PopupEvent::Type::Enter, *message});
        append({username_, *message});
    }
}

void ChatPopup::cancel()
{
    if (engine::now() < deafUntil_)
        return;
    deafUntil_ = engine::now() + doubleTapTime;
    popupEvent.emit({.type = PopupEvent::Type::Cancel});
}

void ChatPopup::logNextEntry()
{
    if (chatQueue_.empty())
        return pace_.stop();

    if (chatLog_.size() == longestLog)
        chatLog_.pop_back();
    chatLog_.push_front(std::move(chatQueue_.front()));
    chatQueue_.pop_front();

    setRows(*log_, chatLog_.size(), {.height = lineHeight + rowSpacing});
}

void ChatPopup::drawRow(const Row& row) const
{
    const auto write = [&row](std::string text, double x, Color color) -> const Label& {
        return row.group.add<Label>({.text = std::move(text),
                                     .at = {x, row.size.height / 2},
                                     .textColor = color,
                                     .textAlign = Align::Left,
                                     .shrinkTo = row.size.width - x - messageIndent});
    };
    const ChatEntry& entry = chatLog_[row.index];
    if (entry.isSystem) {
        const char* blank = entry.message.starts_with(' ') ? "" : " ";
        write(entry.username + blank + entry.message, noteIndent, COLOR::WHITE);
    } else {
        const Label& name = write(entry.username + ": ", messageIndent, COLOR::YELLOW);
        write(entry.message, name.right(), COLOR::WHITE);
    }
}

}  // namespace views
