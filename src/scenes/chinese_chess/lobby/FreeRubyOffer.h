#pragma once

#include "views/Kit.h"

namespace engine {
class ScrollView;
}

namespace views {
class EarningRubyButton;
}

namespace scenes::chess {

/// Watches the user's Ruby, and once it runs low puts a button that offers more at the foot of a list. The button
/// then stays.
class FreeRubyOffer : public views::Group {
public:
    /// The list makes room for the button, and must last as long as the offer.
    explicit FreeRubyOffer(engine::ScrollView& list);

private:
    void showEarningRubyButton();

    engine::ScrollView& list_;
    views::Rect listArea_;
    views::EarningRubyButton* button_ = nullptr;
    engine::Timer updateTimerVungLe_;
};

}  // namespace scenes::chess
