/*
 * Shows one modal alert at a time and queues those that must wait. `show` and `showInTurn` both
 * lead to `open`, which keeps the alert marked as open until its answer has run or `withdraw`
 * closes it. Either way `openNext` then takes the next one from the queue.
 */
#include "core/Alert.h"

#include "base/ScopeExit.h"
#include "core/constants/Edition.h"
#include "core/util/Assets.h"
#include "engine/Runtime.h"
#include "platform/Sound.h"

#include <algorithm>

namespace core {

void Alert::show(std::string message, engine::AlertButtons buttons, base::Callback<int> onClick)
{
    if (!isOpen_)
        open({std::move(message), std::move(buttons), std::move(onClick)});
}

void Alert::showInTurn(std::string message, engine::AlertButtons buttons, base::Callback<int> onClick)
{
    // Read before `onClick` is moved from. At its turn an empty callback could mean that none was
    // given or that its lifetime has ended, and this flag tells the two apart.
    const bool isAwaited = static_cast<bool>(onClick);
    Request request{std::move(message), std::move(buttons), std::move(onClick), isAwaited};
    if (isOpen_)
        waiting_.push_back(std::move(request));
    else
        open(std::move(request));
}

void Alert::withdraw(std::string_view message)
{
    // Done before `openNext`, which could otherwise open one of these.
    std::erase_if(waiting_, [message](const Request& request) { return request.message == message; });
    if (!isOpen_ || openMessage_ != message)
        return;
    openView_.remove();
    isOpen_ = false;
    openNext();
}

bool Alert::isAsking(std::string_view message) const
{
    return (isOpen_ && openMessage_ == message) ||
           std::ranges::any_of(waiting_, [message](const Request& request) { return request.message == message; });
}

void Alert::open(Request request)
{
    isOpen_ = true;
    openMessage_ = request.message;
    sound_.playEffect(Util::getSoundPath("alert.mp3"));
    const auto onAnswer = [this, onClick = std::move(request.onClick)](int button) {
        // What waits shows even when the answer throws.
        const base::ScopeExit next([this] { openNext(); });
        // Declared last, so it runs first: were `openNext` to run before it, the newly opened
        // alert would be marked as closed.
        const base::ScopeExit close([this] { isOpen_ = false; });
        onClick(button);
    };
    openView_ = engine::runtime().alerts().show({.title = AppIdentifier::APP_NAME,
                                                 .message = std::move(request.message),
                                                 .buttons = std::move(request.buttons)},
                                                {lifetime_, onAnswer});
}

void Alert::openNext()
{
    while (!waiting_.empty()) {
        auto request = std::move(waiting_.front());
        waiting_.pop_front();
        if (!request.isAwaited || request.onClick)
            return open(std::move(request));
    }
}

}  // namespace core
