/*
 * Shows the user's transactions by kind and asks the server for the kind that is selected. A
 * choice in the view goes through `next`, which empties the view for the new kind and schedules
 * `request`. Answers are matched to requests purely by order, through the queue `asked_`.
 */
#include "scenes/TransactionScene.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "engine/Time.h"
#include "protocol/Transactions.h"
#include "views/transaction/TransactionView.h"

namespace scenes {
namespace {

constexpr auto requestSpacing = 1000ms;

}  // namespace

void TransactionScene::createScene()
{
    BaseScene::createScene();
    currentTransaction_ = GAME_DATA.TRANSACTION_ALL;
    lastGetTransactionDataTimer_ = engine::now();
    view_ = &group().add<TransactionView>();
    view_->dialogEvent.listen(lifetime(), [this](const TransactionEvent& event) {
        if (event.type == TransactionEvent::Type::Back)
            hideOverlay();
        else
            next(event.transactionType);
    });
}

void TransactionScene::enterScene()
{
    listenToServer();
    // The answers to what was asked on a closed socket never come.
    global().notice->addCallback(lifetime(), [this](const core::Notice& notice) {
        if (notice == core::NetworkNotice::CONNECTION_IS_CLOSED)
            asked_.clear();
    });
    request();
}

void TransactionScene::next(int kind)
{
    if (view_->kind() == kind)
        return;
    currentTransaction_ = kind;
    view_->reload(kind);
    // Waits out the rest of the second since the last request: 300 ms after it the delay is 700
    // ms, and 1500 ms after it the negative rest is raised to 0. `request` reads the kind only
    // when the timer fires, so it asks for the latest choice.
    const auto delay = std::max(engine::Duration{}, requestSpacing - (engine::now() - lastGetTransactionDataTimer_));
    currentTimer_.once(delay, [this] { request(); });
}

void TransactionScene::request()
{
    lastGetTransactionDataTimer_ = engine::now();
    auto& network = *global().network;
    if (network.isExistingSocket())  // Else the request is dropped, and no answer will come.
        asked_.push_back(currentTransaction_);
    network.tcpSend({GROUP.USER, TYPE.GET_TRANSACTION,
                     protocol::TransactionRequest{global().user.username, currentTransaction_, 0}});
}

void TransactionScene::serverCallback(const ServerMessage& message)
{
    if (!message.is(GROUP.USER, TYPE.GET_TRANSACTION) || message.isPush() || asked_.empty())
        return;
    const int kind = asked_.front();
    // Even a failed or outdated answer removes its entry, or every later answer would be matched
    // to the wrong kind. If kind 1 and then kind 2 were asked for, the first answer is dropped
    // because 2 is now current, and the second is shown.
    asked_.pop_front();
    if (message.succeeded() && kind == currentTransaction_)
        view_->reload(kind, message.dataAs<std::vector<protocol::Transaction>>());
}

}  // namespace scenes
