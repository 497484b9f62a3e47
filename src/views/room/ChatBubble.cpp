#include "views/room/ChatBubble.h"

#include <algorithm>

namespace views::room {
namespace {

constexpr auto lineTime = 1s;
constexpr auto lingerTime = 3s;

}  // namespace

ChatBubble::ChatBubble(Point at) : Group(at)
{
    setVisible(false);
}

void ChatBubble::show(std::string line)
{
    std::ranges::replace(line, '\n', ' ');
    queue_.push_back(std::move(line));
    if (!isStepping_)
        step();
}

void ChatBubble::step()
{
    isStepping_ = !queue_.empty();
    if (!isStepping_) {
        timer_.once(lingerTime, [this] { setVisible(false); });
        return;
    }
    if (!isVisible())
        toFront();
    setVisible(true);
    lineShown.emit(queue_.front());
    queue_.pop_front();
    timer_.once(lineTime, [this] { step(); });
}

}  // namespace views::room
