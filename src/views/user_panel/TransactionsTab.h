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
    TransactionsTab();

    Signal<TradeEvent> tradeEvent;

    /// Asks for the first page of games.
    void open();

    /// A page that nothing waits for is ignored.
    void updatePaymentList(const std::vector<protocol::Transaction>& page);

    /// For a request that has failed. Scrolling on asks for its page again.
    void stopWaiting();

private:
    void addKindButtons();
    void addList();
    void chooseKind(int kind);
    void requestPage();
    void requestMore();

    int kind_ = 0;
    int nextPage_ = 0;
    bool isAll_ = false;
    bool isLoading_ = false;
    std::vector<protocol::Transaction> transactions_;
    engine::Timer patience_;
    RadioButtons* kinds_ = nullptr;
    ListView* list_ = nullptr;
    Label* emptyLabel_ = nullptr;
};

}  // namespace views::user_panel
