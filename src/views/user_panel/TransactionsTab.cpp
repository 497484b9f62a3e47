/*
 * Shows a user's transactions as a scrolling list under a row of kind buttons. Choosing a kind
 * empties the list and requests page 0; nearing the foot of the list requests the next page, and
 * each accepted answer adds its records and rows. A record in `transactions_` and the list row
 * with the same index belong together. `isLoading_`, the timer and the shared count of due answers
 * decide whether an answer still matters. The owner calls `open` for the first request and passes
 * answers to `takeAnswer`.
 */
#include "views/user_panel/TransactionsTab.h"

#include "base/Lookup.h"
#include "core/Global.h"
#include "core/Network.h"
#include "core/util/Dates.h"
#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/SelectableButton.h"

#include <array>

namespace views::user_panel {
namespace {

using protocol::Transaction;
namespace GAME_ID = Constants::GAME_ID;

constexpr auto answerTimeout = 10s;
constexpr double buttonHeight = 35;
constexpr double rowHeight = 35;
constexpr double heightBesideList = 90;
constexpr double fadeHeight = 25;  ///< The mask fades the foot of the list; the last row must clear that.
constexpr Color lineColor{50, 50, 50};
constexpr double margin = 10;
constexpr double gap = 5;
constexpr double fontSize = 9;
constexpr double firstLineY = 9.5;
constexpr double secondLineY = 24;
constexpr Size rubySize{12, 11};
constexpr Size iconSize{12, 12};

/// A shorter list has no further page.
constexpr std::size_t fewestForMore = 11;

/// The content position beyond which a list of that length asks for more.
double threshold(std::size_t rows)
{
    // Scrolling down makes the position more negative. With 11 rows the result is -70, and with 20
    // it is -70 - 9 * 35 = -385. Under 11 rows it rises, up to 315 for an empty list, so that
    // nearly any position passes; the row count test in `requestMore` holds those back.
    return -2 * rowHeight - (static_cast<double>(rows) - fewestForMore) * rowHeight;
}

struct Description {
    std::optional<std::string> icon;
    std::string text;
};

// An unknown transaction type gives nothing, and the row then keeps just its first line. An
// unknown game still gets its text, but no icon.
std::optional<Description> describe(const Transaction& transaction)
{
    const auto icon =
        base::lookUp<std::string>(transaction.gameId, {{GAME_ID::CHINESE_CHESS, "ico_payment_chinese.png"},
                                                       {GAME_ID::GOMOKU, "ico_payment_caro.png"}});
    // A change of exactly 0 counts as a loss, here as in `drawTransaction`.
    const auto& outcome = transaction.change() > 0 ? MUI.WIN_TITLE : MUI.LOSE_TITLE;
    const auto paid =
        MUI.TRADE_ADD_MSG + Util::format_int_num(transaction.amount.value_or(0)) + transaction.currency.value_or("");
    // The whole table is built before the type is looked up, so the optional fields need their
    // fallbacks even for types that do not use them.
    return base::lookUp<Description>(
        transaction.transactionType,
        {{GAME_DATA.BET, {icon, outcome + " " + transaction.referenceUser.value_or("")}},
         {GAME_DATA.SMS, {"ico_payment_sms.png", paid + MUI.TRADE_SMS_MSG + transaction.phoneNumber.value_or("")}},
         {GAME_DATA.CARD, {"ico_payment_card.png", paid + MUI.TRADE_CARD_MSG + transaction.cardVendor.value_or("")}}});
}

void drawDescription(const Row& row, const Description& description, Color color)
{
    if (description.icon)
        row.group.addImage(getImagePath(*description.icon), iconSize, {margin, secondLineY}, anchor::CenterLeft);
    // The icon's room is kept even when there is no icon: the text starts at 10 + 12 + 5 = 27 in
    // either case, and the second lines stay aligned.
    const double left = margin + iconSize.width + gap;
    row.group.add<Label>({.text = description.text,
                          .at = {left, secondLineY},
                          .width = row.size.width - left - margin,
                          .textFontSize = fontSize,
                          .textColor = color,
                          .textAlign = Align::Left});
}

void drawTransaction(const Row& row, const Transaction& transaction)
{
    const bool isGain = transaction.change() > 0;
    const Color color = isGain ? COLOR::YELLOW : COLOR::RED;
    const Point rubyAt{row.size.width - margin, firstLineY};
    row.group.add<Label>({.text = Util::convertDateTimeHourToString(transaction.createdDate.value_or("")),
                          .at = {margin, firstLineY},
                          .textFontSize = fontSize,
                          .textColor = COLOR::LIGHT_GRAY,
                          .textAlign = Align::Left});
    row.group.addImage(getImagePath("ruby.png"), rubySize, rubyAt, anchor::CenterRight);
    // The amount ends 17 to the left of the ruby's right edge, which leaves a gap of 5 beside the
    // picture. Only a gain has a sign put in front here.
    row.group.add<Label>({.text = (isGain ? "+" : "") + Util::format_num(transaction.change()),
                          .at = rubyAt - Point{rubySize.width + gap, 0},
                          .textFontSize = fontSize,
                          .textColor = color,
                          .textAlign = Align::Right,
                          .bold = true});
    if (const auto description = describe(transaction))
        drawDescription(row, *description, color);
}

}  // namespace

// `chooseKind` uses the list and the label without a null check, so both have to exist before a
// kind is selected. The constructor itself requests nothing.
TransactionsTab::TransactionsTab(int& answersDue) : answersDue_(answersDue)
{
    addList();
    addKindButtons();
    emptyLabel_ = &add<Label>({.text = MUI.NO_TRANSACTION_LABEL,
                               .at = {area().width / 2, area().height / 2},
                               .textFontSize = 12,
                               .textColor = COLOR::GRAY,
                               .shrinkTo = area().width - 2 * margin});
}

void TransactionsTab::addKindButtons()
{
    // The order matters: `open` selects choice 0, so the first entry is the kind that the tab
    // starts with.
    const std::array choices{std::pair{MUI.WIN_LOSE_TRADE_LABEL, GAME_DATA.TRANSACTION_GAME},
                             std::pair{MUI.CARD_TRADE_LABEL, GAME_DATA.TRANSACTION_PAYMENT},
                             std::pair{MUI.ALL_TRADE_LABEL, GAME_DATA.TRANSACTION_ALL}};
    const Size size{area().width / choices.size(), buttonHeight};
    kinds_ = &add<RadioButtons>();
    Point at{size.width / 2, size.height / 2};
    for (const auto& [label, kind] : choices) {
        kinds_->addChoice(
            {.at = at, .size = size, .images = withHighlight("btn_payment"), .text = label, .fontSize = 12},
            [this, kind = kind] { chooseKind(kind); });
        at.x += size.width;
    }
}

void TransactionsTab::addList()
{
    // The list starts 35 down, below the buttons, and is 90 shorter than the area, which leaves 55
    // free beneath it.
    const Size size{area().width, area().height - heightBesideList};
    list_ = &add<ListView>(
        {.at = {0, buttonHeight}, .size = size, .bottomPadding = fadeHeight, .onRowRender = [this](const Row& row) {
             drawTransaction(row, transactions_[row.index]);
         }});
    list_->setMask(getImagePath("masks/bg_payment_mask.png"), {{}, size});
    // Scrolling and reaching the end can both ask for the same page; `requestMore` lets just one
    // request through while an answer is awaited.
    list_->scrolled.listen(lifetime(), [this](double position) {
        if (position < threshold(transactions_.size()))
            requestMore();
    });
    // On a tall screen the threshold lies far beyond the end of the list.
    list_->limitReached.listen(lifetime(), [this](ScrollEnd end) {
        if (end == ScrollEnd::End)
            requestMore();
    });
}

void TransactionsTab::open()
{
    kinds_->select(0);
}

// Unlike `requestMore`, this does not wait for a running request: the new kind is asked for at
// once, and `takeAnswer` discards the older answer by counting.
void TransactionsTab::chooseKind(int kind)
{
    // The rows go before the records, because drawing a row reads `transactions_` at the row's
    // index.
    list_->deleteAllRows();
    transactions_.clear();
    emptyLabel_->setVisible(false);
    kind_ = kind;
    nextPage_ = 0;
    isAll_ = false;
    requestPage();
}

void TransactionsTab::requestMore()
{
    if (!isLoading_ && !isAll_ && transactions_.size() >= fewestForMore)
        requestPage();
}

void TransactionsTab::requestPage()
{
    isLoading_ = true;
    // Runs out after ten seconds without an accepted answer, which also ends the loading state
    // when there was no socket. It does not lower `answersDue_`, since the late answer may still
    // come and has to be counted then.
    patience_.once(answerTimeout, [this] { stopWaiting(); });
    if (global().network->isExistingSocket())  // Else the request is dropped, and no answer will come.
        ++answersDue_;
    global().network->tcpSend({Constants::GROUP.USER, Constants::TYPE.GET_TRANSACTION,
                               protocol::TransactionRequest{global().user.username, kind_, nextPage_}});
    tradeEvent.emit(TradeEvent::Loading);
}

void TransactionsTab::takeAnswer(const std::optional<std::vector<Transaction>>& page)
{
    // Answers carry no mark of their request, so they are told apart by number. After two quick
    // choices the count is 2: the first answer lowers it to 1 and is dropped, the second lowers it
    // to 0 and is used. Testing for above 0 first keeps an unexpected answer from making the count
    // negative.
    const bool isToLast = answersDue_ > 0 && --answersDue_ == 0;
    // `isLoading_` is already false when the timer has given up, so a late answer is counted but
    // not shown.
    if (!isToLast || !isLoading_)
        return;
    if (page)
        updatePaymentList(*page);
    else
        stopWaiting();
}

void TransactionsTab::updatePaymentList(const std::vector<Transaction>& page)
{
    // The page number advances only here, so a refusal or a timeout leaves it in place and the
    // next request repeats the same page.
    ++nextPage_;
    // Only an empty page marks the end. A short one does not, so a long list makes one more
    // request to find that out.
    isAll_ = page.empty();
    for (const Transaction& transaction : page) {
        // The record has to be stored before its row is inserted, as the row's drawing looks it up
        // by index.
        transactions_.push_back(transaction);
        list_->insertRow({.height = rowHeight, .lineColor = lineColor});
    }
    emptyLabel_->setVisible(transactions_.empty());
    stopWaiting();
}

// Success, refusal and timeout all end here. Stopping the timer keeps a second `Finish` from
// following an answer that came in time.
void TransactionsTab::stopWaiting()
{
    isLoading_ = false;
    patience_.stop();
    tradeEvent.emit(TradeEvent::Finish);
}

}  // namespace views::user_panel
