#pragma once

#include "protocol/Transactions.h"
#include "views/Kit.h"

namespace engine {
class ListView;
}

namespace views {

class Label;

struct TransactionEvent {
    enum class Type { Back, Next };

    Type type;
    int transactionType = 0;  ///< With `Next`: the kind of the tab that was touched.
};

/// The user's Ruby movements of one kind, under three tabs: all, payments and games.
class TransactionView : public Group {
public:
    TransactionView();

    Signal<TransactionEvent> dialogEvent;

    /// Marks the tab of `kind`, and lists the movements of more than 0 Ruby.
    void reload(std::optional<int> kind, const std::vector<protocol::Transaction>& list = {});

    [[nodiscard]] std::optional<int> kind() const { return kind_; }

private:
    void drawTabs();

    std::optional<int> kind_;
    std::vector<protocol::Transaction> shown_;
    Handle<Group> tabs_;
    engine::ListView* list_ = nullptr;
    Label* empty_ = nullptr;
};

/// What a movement was, in the user's language; "" for one that has no description.
[[nodiscard]] std::string describe(const protocol::Transaction& transaction);

}  // namespace views
