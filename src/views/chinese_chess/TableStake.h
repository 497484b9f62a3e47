#pragma once

#include "protocol/Types.h"
#include "views/Kit.h"

namespace views {
class Combobox;
}

namespace views::chess {

/// The table's stake as the room reports it, and the chooser with which a host may ask the server for another.
class TableStake : public Group {
public:
    /// There is a chooser only when one is wanted and the current room kind has stakes to offer.
    explicit TableStake(bool showBetCombobox);

    [[nodiscard]] protocol::Money bet() const { return bet_; }
    void updateMoney(protocol::Money bet) { bet_ = bet; }

    /// Also removes the chooser.
    void changeBetAmount(protocol::Money bet);

    // These three do nothing without a chooser.

    /// Makes the chooser's stake the table's.
    void applyChoice();

    /// Shows the choice before the last one again.
    void resetValueComboboxWhenErrorHappen();

    /// Goes back to the choice before the last one, and applies it.
    void hiddenComboboxWhenGuestGoOut();

private:
    void addChooser();
    void confirm(std::size_t previous, std::size_t chosen);

    protocol::Money bet_ = 0;
    std::vector<protocol::Money> betList_;
    Handle<Combobox> chooser_;
};

}  // namespace views::chess
