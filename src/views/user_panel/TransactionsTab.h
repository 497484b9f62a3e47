#pragma once

#include "protocol/Transactions.h"
#include "views/user_panel/TabContent.h"
#include "views/widget/Lists.h"

namespace views {
class Label;
class RadioButtons;
}  // namespace views

namespace views::user_panel {

enum class TradeEvent {
    Loading,  ///< A page is being asked for.
    Finish,   ///< It has come, or it will not.
};

/// The user's Ruby transactions of one kind, page by page as the list is scrolled. It sends its own requests; its owner
/// hands it the answers.
class TransactionsTab : public TabContent {
public:
    /// Counts its requests that wait for answers in `answersDue`, which outlives the tab as the answers do.
    explicit TransactionsTab(int& answersDue);

    Signal<TradeEvent> tradeEvent;

    /// Asks for the first page of games.
    void open();

    /// The answer to a request: a page, or nothing for a refusal, after which scrolling on asks for the page again.
    /// The answer to an earlier request, which waiting gave up on, is ignored, as is one that nothing waits for.
    void takeAnswer(const std::optional<std::vector<protocol::Transaction>>& page);

private:
    void addKindButtons();
    void addList();
    void chooseKind(int kind);
    void requestPage();
    void requestMore();
    void updatePaymentList(const std::vector<protocol::Transaction>& page);
    void stopWaiting();

    int kind_ = 0;
    int nextPage_ = 0;
    bool isAll_ = false;
    bool isLoading_ = false;
    int& answersDue_;
    std::vector<protocol::Transaction> transactions_;
    engine::Timer patience_;
    RadioButtons* kinds_ = nullptr;
    ListView* list_ = nullptr;
    Label* emptyLabel_ = nullptr;
};

}  // namespace views::user_panel
