/*
 * Shows queued texts as a chain of steps: slide down, one text after another, linger, slide up.
 * Each step starts the next through the timer or the end of a slide. Being visible marks the chain
 * as running, so a text that arrives meanwhile only joins the queue.
 */
#include "views/widget/MessageBarView.h"

#include <algorithm>

namespace views {
namespace {

constexpr auto slideTime = 100ms;
constexpr auto textTime = 500ms;
constexpr auto lingerTime = 800ms;
constexpr double sideMargin = 6;

double parkedY()
{
    return Constants::ORIGIN_Y - ACTION_BAR_HEIGHT;
}

Size textRoom()
{
    return {WIDTH - 2 * sideMargin, ACTION_BAR_HEIGHT - 2};
}

}  // namespace

MessageBarView::MessageBarView() : Group({Constants::ORIGIN_X, parkedY()})
{
    addRect({WIDTH, ACTION_BAR_HEIGHT}, {}, COLOR::ORANGE, anchor::TopLeft);
    label_ =
        &add<Text>({.at = {WIDTH / 2, ACTION_BAR_HEIGHT / 2}, .box = {textRoom().width, 0}, .align = Align::Center});
    blockTouches();
    setVisible(false);
}

void MessageBarView::showMessage(const std::string& text, double offset)
{
    if (!isStarted_)
        return;
    // Only waiting texts are compared. The one on show has left the queue, so it can be queued
    // again.
    if (std::ranges::find(queue_, text, &Waiting::text) == queue_.end())
        queue_.push_back({text, offset});
    if (!isShowing())
        slideDown();
}

void MessageBarView::close()
{
    isStarted_ = false;
    queue_.clear();
    step_.stop();
}

void MessageBarView::slideDown()
{
    setVisible(true);
    toFront();
    engine::tween(*this, {.time = slideTime, .y = Constants::ORIGIN_Y + queue_.front().offset});
    showNext();
}

void MessageBarView::showNext()
{
    // Back to full size first, as the text before may have been shrunk.
    label_->setFont({.size = FONT_SIZE});
    label_->setText(std::move(queue_.front().text));
    label_->shrinkToFit(textRoom());
    queue_.pop_front();
    step_.once(textTime, [this] { queue_.empty() ? linger() : showNext(); });
}

void MessageBarView::linger()
{
    step_.once(lingerTime, [this] { queue_.empty() ? slideUp() : showNext(); });
}

void MessageBarView::slideUp()
{
    engine::tween(*this, {.time = slideTime, .y = parkedY()}, [this] {
        setVisible(false);
        // A text that came during the slide up found the bar still visible and started nothing, so
        // it is picked up here.
        if (!queue_.empty())
            slideDown();
    });
}

}  // namespace views
