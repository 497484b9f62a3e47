/*
 * Checks the user's money every two seconds and, while it is below the threshold, shows the button
 * and shortens the list to make room for it. A finished video gives the list its full height back
 * until a later check finds the money low.
 */
#include "scenes/chinese_chess/lobby/FreeRubyOffer.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "engine/ScrollView.h"
#include "views/lobby/EarningRubyButton.h"

namespace scenes::chess {
namespace {

constexpr auto checkPeriod = 2s;
constexpr double buttonHeight = 40;

}  // namespace

// The area is taken once, here, so later sizes come from the full list and repeated checks don't
// shrink it further: 500 high always becomes 460.
FreeRubyOffer::FreeRubyOffer(engine::ScrollView& list) : list_(list), listArea_(list.position(), list.size())
{
    updateTimerVungLe_.every(checkPeriod, [this] {
        if (global().user.money < global().checkUserMoneyToShowVungLeReward.value_or(Constants::IS_ACTIVE_VUNGLE))
            showEarningRubyButton();
    });
    global().vungleCallBackEvent.listen(lifetime(), [this](core::VungleState state) {
        if (state == core::VungleState::PLAY_COMPLETE || state == core::VungleState::PLAY_RESUME_APP)
            list_.setSize(listArea_.size());
    });
}

void FreeRubyOffer::showEarningRubyButton()
{
    const views::Rect area{{listArea_.x, listArea_.bottom() - buttonHeight}, {listArea_.width, buttonHeight}};
    if (button_)
        button_->changeLanguage();
    else {
        button_ = &add<views::EarningRubyButton>(area);
        // The button holds its touches, so its tap reaches no further: pass it to the offer's own listeners.
        button_->tap.listen(lifetime(), [this](const auto& event) { return tap.offer(event); });
    }
    if (const views::Size rest{listArea_.width, listArea_.height - buttonHeight}; list_.size() != rest)
        list_.setSize(rest);
}

}  // namespace scenes::chess
