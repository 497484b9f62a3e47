/*
 * Runs a chat overlay with an entry bar and a log that has the newest entry on top. New entries,
 * the user's own included, wait in `chatQueue_` and move to `chatLog_` at most once a second,
 * after which the rows are rebuilt. Row n of the list draws entry n of `chatLog_`, so the two have
 * to change together. A tap outside the bar only emits `Cancel`; hiding is done by `hide`, which
 * the bar's back button calls directly.
 */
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
constexpr double rowSpacing = 5;
constexpr double messageIndent = 5;
constexpr double noteIndent = 20;
constexpr Font font{.size = FONT_SIZE};

/// Draws an entry from the top left of its row and returns its height. A note is all white; a message is white
/// after its writer's name in yellow. Either wraps to the row's width, between words or else between characters.
double drawEntry(Group& row, const ChatEntry& entry)
{
    // Half of the spacing stands above the text and half below it, so the returned height is that
    // of the text plus 5.
    const double top = rowSpacing / 2;
    const double right = WIDTH - messageIndent;
    const auto write = [&row](std::string text, Point at, double width, Color color) -> double {
        return row
            .add<Text>({.text = std::move(text),
                        .at = at,
                        .font = font,
                        .color = color,
                        .anchor = anchor::TopLeft,
                        .box = {width, 0}})
            .height();
    };
    if (entry.isSystem) {
        // Some notes bring their own leading space; the others get one after the name.
        const char* blank = entry.message.starts_with(' ') ? "" : " ";
        const auto note = base::utf8::isolated(entry.username) + blank + entry.message;
        return write(note, {noteIndent, top}, right - noteIndent, COLOR::WHITE) + rowSpacing;
    }
    const auto writer = base::utf8::isolated(entry.username) + ": ";
    const double head = messageIndent + engine::textWidth(writer, font);
    write(writer, {messageIndent, top}, 0, COLOR::YELLOW);
    // The first line has only the room beside the name, whereas the rest gets nearly the full
    // width. One text box cannot wrap to two widths, so the message is split and drawn as two.
    const auto [first, rest] = engine::firstLine(entry.message, font, right - head);
    const double line = write(std::string(first), {head, top}, right - head, COLOR::WHITE);
    if (rest.empty())
        return line + rowSpacing;
    return line + write(std::string(rest), {messageIndent, top + line}, right - messageIndent, COLOR::WHITE) +
           rowSpacing;
}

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
    // For the first 100 ms `cancel` does nothing, so the tap that opened the popup cannot cancel
    // it too.
    deafUntil_ = engine::now() + openingTime;
}

void ChatPopup::hide()
{
    // The keyboard may be serving another field, so it is closed only if this one has the focus.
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
    // A running timer will fetch the entry. Three entries that arrive together are logged after 0,
    // 1 and 2 seconds, and the timer stops at 3 when it finds the queue empty. An entry arriving
    // at 2.5 therefore waits until 3, which keeps the spacing.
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
        // Only a touch that ends close to where it began counts as a tap; a longer one was
        // scrolling the log.
        if (step.ended() && distance(step.start, step.position) <= engine::tapSlop)
            cancel();
    });
}

void ChatPopup::limitTyping()
{
    const std::string typed = bar_->field().text();
    // The limit is in bytes, as `size` counts them, so a letter outside ASCII uses up more than
    // one.
    if (typed.size() > Constants::NUMBER_PREVENT_CHAT)
        bar_->field().setText(std::string(base::utf8::prefixWithin(typed, Constants::NUMBER_PREVENT_CHAT)));
}

void ChatPopup::send()
{
    if (const auto message = bar_->takeText()) {
        popupEvent.emit({PopupEvent::Type::Enter, *message});
        // The user's own message is logged from here, without waiting for it to come back, and it
        // takes its turn behind entries already queued.
        append({username_, *message});
    }
}

void ChatPopup::cancel()
{
    if (engine::now() < deafUntil_)
        return;
    // The second tap of a double tap falls within these 350 ms and raises no second event.
    deafUntil_ = engine::now() + doubleTapTime;
    popupEvent.emit({.type = PopupEvent::Type::Cancel});
}

void ChatPopup::logNextEntry()
{
    if (chatQueue_.empty())
        return pace_.stop();

    // The oldest entry stands at the back and makes room first, so the log holds at most 31.
    if (chatLog_.size() == longestLog)
        chatLog_.pop_back();
    chatLog_.push_front(std::move(chatQueue_.front()));
    chatQueue_.pop_front();

    log_->deleteAllRows();
    for (const auto& entry : chatLog_) {
        Group measure;
        // A row needs its height before it is drawn, so the entry is drawn once into a throwaway
        // group to measure it. `drawRow` uses the same function, so the measured and the drawn
        // heights agree.
        log_->insertRow({.height = drawEntry(measure, entry)});
    }
}

void ChatPopup::drawRow(const Row& row) const
{
    drawEntry(row.group, chatLog_[row.index]);
}

}  // namespace views
