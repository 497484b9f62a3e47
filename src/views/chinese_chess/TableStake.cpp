/*
 * Lets the user pick the table's stake from a list and asks for confirmation before the change is
 * sent to the server. The chooser exists only if it was asked for and there are stakes to offer.
 * It stays after the request, until `changeBetAmount` sets the stake and removes it; from then on
 * the methods that would read or reset it do nothing.
 */
#include "views/chinese_chess/TableStake.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "engine/Alerts.h"
#include "protocol/chess/Room.h"
#include "views/Combobox.h"
#include "views/Controls.h"
#include "views/TableTexts.h"
#include "views/chinese_chess/RoomLayout.h"

namespace views::chess {
namespace {

constexpr double chooserWidth = 60;
constexpr double rowHeight = 20;
constexpr int okButton = 1;

std::vector<protocol::Money> getBetList()
{
    // Without beginner stakes in the settings the list stays empty, and no chooser is added.
    if (global().cookies.settingsOf(Constants::GAME_ID::CHINESE_CHESS).beginerBet.empty())
        return {};
    return Util::stakesOfRoom(global().roomType);
}

}  // namespace

TableStake::TableStake(bool showBetCombobox)
{
    if (showBetCombobox)
        betList_ = getBetList();
    if (!betList_.empty())
        addChooser();
}

void TableStake::addChooser()
{
    auto& chooser = add<Combobox>({.values = convertBetValueForDisplay(betList_),
                                   .at = {chooserWidth / 2, layout::topStripMiddle()},
                                   .width = chooserWidth,
                                   .rowHeight = rowHeight,
                                   .fontSize = 12});
    chooser.comBoBoxEvent.listen(lifetime(), [this](const ComboboxEvent& event) {
        if (event.type == ComboboxEvent::Type::ChangeValue)
            confirm(event.previousIndex, event.currentIndex);
    });
    // The handle tells the other methods whether there still is a chooser.
    chooser_ = chooser;
}

void TableStake::confirm(std::size_t previous, std::size_t chosen)
{
    using Constants::GROUP, Constants::TYPE;

    chooser_->setDefaultValueIndex(chosen);
    // Any button but OK puts the previous entry back and sends nothing.
    const auto answer = [this, previous, chosen](int button) {
        if (button != okButton)
            return chooser_->setDefaultValueIndex(previous);
        global().network->tcpSend(
            {GROUP.CHINESE_CHESS, TYPE.CHANGE_BETTING_AMOUNT,
             protocol::chess::StakeChange{global().cookies.chineseChess.tableId, betList_[chosen]}});
    };
    // The answer is tied to the chooser's lifetime because it works through `chooser_`, which may
    // be removed while the question is open.
    engine::runtime().alerts().show({MUI.CONFIRM_CHANGE_BET,
                                     base::formatPattern(MUI.WANT_TO_CHANGE_BET_MESSAGE, chooser_->getValue(chosen)),
                                     {{MUI.OK_BUTTON_LABEL, MUI.NO_BUTTON_LABEL}, okButton}},
                                    {chooser_->lifetime(), answer});
}

void TableStake::changeBetAmount(protocol::Money bet)
{
    bet_ = bet;
    chooser_.remove();
}

void TableStake::applyChoice()
{
    // The chooser's values were made from `betList_` in `addChooser`, so its index is used
    // directly to find the amount.
    if (chooser_)
        changeBetAmount(betList_[chooser_->getCurrentIndex()]);
}

void TableStake::resetValueComboboxWhenErrorHappen()
{
    if (chooser_)
        chooser_->setDefaultValueIndex(chooser_->getPreviousIndex());
}

void TableStake::hiddenComboboxWhenGuestGoOut()
{
    // The order matters: the chooser first goes back to its previous entry, and only then is its
    // entry taken as the stake and the chooser removed.
    resetValueComboboxWhenErrorHappen();
    applyChoice();
}

}  // namespace views::chess
