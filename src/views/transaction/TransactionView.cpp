/*
 * Shows transactions under a bar of tabs and puts each one into words. The constructor builds the
 * page, the list and the label for an empty list; reload() then filters the entries into shown_,
 * redraws the tabs and inserts one row per entry. The list calls back with a row index that is
 * looked up in shown_, so the two must match one to one. Touching a tab or going back just emits
 * dialogEvent; the content changes when reload() is called.
 */
#include "views/transaction/TransactionView.h"

#include "base/Lookup.h"
#include "base/Pattern.h"
#include "core/Global.h"
#include "core/Language.h"
#include "core/util/Dates.h"
#include "core/util/Money.h"
#include "engine/ListView.h"
#include "views/Controls.h"
#include "views/dialogs/Page.h"
#include "views/payment/PageInks.h"

#include <algorithm>
#include <array>

namespace views {
namespace {

using namespace page_ink;

using protocol::Transaction;

constexpr double rowHeight = 1.5 * ROW_HEIGHT;
constexpr double margin = 12;
constexpr Size tabSize{88, ROW_HEIGHT};
constexpr double iconSide = 16;
constexpr double dateY = 12;
constexpr double descriptionY = 31;
constexpr double smallFont = FONT_SIZE - 2;
constexpr Color tabGrey = Color::hex(0x948E88);
constexpr Color hairline = Color::hex(0xD5CFC7);

/// The kinds, from the right end of the bar leftwards.
std::array<std::pair<int, const std::string*>, 3> tabs()
{
    return {{{GAME_DATA.TRANSACTION_ALL, &MUI.ALL_TRADE_LABEL},
             {GAME_DATA.TRANSACTION_PAYMENT, &MUI.CARD_TRADE_LABEL},
             {GAME_DATA.TRANSACTION_GAME, &MUI.WIN_LOSE_TRADE_LABEL}}};
}

bool isPurchase(int type)
{
    return type == GAME_DATA.SMS || type == GAME_DATA.CARD || type == GAME_DATA.IAP;
}

// An absent, zero or negative bonus gives "", so callers can append the result without a check. A
// bonus of 10 gives a comma, the bonus message and "10%".
std::string bonusOf(const Transaction& transaction)
{
    const double bonus = transaction.bonusPercent.value_or(0);
    return bonus > 0 ? ", " + MUI.TRADE_BONUS_MSG + " " + base::numberText(bonus) + "%" : "";
}

// Gives two lines: the amount, then the way of paying with its bonus. A card without a vendor
// leaves that name empty. Without a positive amount there is no text at all.
std::string purchaseOf(const Transaction& transaction, int type)
{
    const double amount = transaction.amount.value_or(0);
    if (amount <= 0)
        return "";
    if (type == GAME_DATA.IAP)
        return MUI.TRADE_ADD_MSG + base::numberText(amount) + " usd\nIAP" + bonusOf(transaction);
    const auto way = type == GAME_DATA.SMS ? std::string("SMS") : transaction.cardVendor.value_or("");
    return MUI.TRADE_ADD_MSG + Util::format_int_num(amount) + transaction.currency.value_or("") + "\n" + way +
           bonusOf(transaction);
}

void drawRow(const engine::Row& row, const Transaction& transaction)
{
    // The default of 1 must match the one in describe(), or an entry without a type could get the
    // layout of one kind and the text of another.
    const int type = transaction.transactionType.value_or(1);
    row.group.add<Label>(
        {.text = transaction.createdDate ? Util::convertDateTimeHourWithoutYearToString(*transaction.createdDate) : "",
         .at = {margin, dateY},
         .textFontSize = smallFont,
         .textColor = muted,
         .textAlign = Align::Left});
    const Point iconAt{row.size.width - margin - iconSide / 2, row.size.height / 2};
    row.group.addImage(getImagePath("icon_ruby.png"), {iconSide, iconSide}, iconAt);
    auto& amount = row.group.add<Label>({.text = Util::toNumberWithSymol(transaction.virtualMoney),
                                         .at = iconAt - Point{iconSide / 2 + 3, 0},
                                         .textColor = ink,
                                         .textAlign = Align::Right,
                                         .bold = true});
    // The description gets what the amount leaves over: one margin goes before it and one between
    // the two.
    const double width = amount.left() - 2 * margin;
    if (isPurchase(type)) {
        // Purchase texts have two lines, so they get a box. It starts at 12 + 7 = 19 and is
        // rowHeight - 20 high, which ends it 1 above the bottom of the row.
        row.group.add<Text>({.text = describe(transaction),
                             .at = {margin, dateY + 7},
                             .font = {.size = smallFont},
                             .color = ink,
                             .anchor = anchor::TopLeft,
                             .box = {width, rowHeight - dateY - 8}});
    } else {
        row.group.add<Label>({.text = describe(transaction),
                              .at = {margin, descriptionY},
                              .width = width,
                              .textColor = ink,
                              .textAlign = Align::Left});
    }
}

}  // namespace

std::string describe(const Transaction& transaction)
{
    // A message carried by the transaction wins over the texts made below. It is read in two
    // languages, so any language but English, Chinese included, gets `vi`.
    if (const auto& message = transaction.transactionMsg)
        return core::currentLanguage() == core::Language::English ? message->en : message->vi;
    const int type = transaction.transactionType.value_or(1);
    // Bets and purchases are built from several fields, so they are handled ahead of the table of
    // fixed labels. A bet without a winner field reads as lost.
    if (type == GAME_DATA.BET)
        return (transaction.winner.value_or(false) ? MUI.WIN_TITLE : MUI.LOSE_TITLE) + " " +
               transaction.referenceUser.value_or("");
    if (isPurchase(type))
        return purchaseOf(transaction, type);
    // A type missing from the table gives "", and its row then shows just the date and the amount.
    return base::lookUp<std::string>(
               type,
               {
                   {GAME_DATA.TRANSFER, MUI.SYSTEM_TRANSFER_TRANSACTION_LABEL},
                   {GAME_DATA.BONUS, MUI.SYSTEM_BONUS_TRANSACTION_LABEL},
                   {GAME_DATA.PURCHASE_ITEM, MUI.PURCHASE_UNIVERSAL_KEY_TRANSACTION_LABEL},
                   {GAME_DATA.PURCHASE_POINT_PACK, MUI.PURCHASE_POINTS_TRANSACTION_LABEL},
                   {GAME_DATA.REWARD, MUI.VUNGLE_REWARD_TRANSACTION_LABEL},
                   {GAME_DATA.BANK, MUI.E_BANKING_TRANSACTION_LABEL},
                   {GAME_DATA.WINNING_A_BET, MUI.TRANSACTION_WIN_BET_LABEL},
                   {GAME_DATA.DRAW_BET, MUI.TRANSACTION_DRAW_BET_LABEL},
                   {GAME_DATA.VIEWER_BET, MUI.TRANSACTION_VIEWER_BET_LABEL},
                   {GAME_DATA.SHARE_GAME_BONUS, MUI.TRANSACTION_SHARE_GAME_BONUS},
                   {GAME_DATA.TOURNAMENT_REGISTERING_FEE, MUI.TRANSACTION_TOURNAMENT_REGISTERING_FEE},
                   {GAME_DATA.TOURNAMENT_WINNING_AWARD, MUI.TRANSACTION_TOURNAMENT_WINNING_AWARD},
                   {GAME_DATA.ADD_FOOTBALL_BET, MUI.TRANSACTION_ADD_FOOTBALL_BET},
                   {GAME_DATA.ACCEPT_FOOTBALL_BET, MUI.TRANSACTION_ACCEPT_FOOTBALL_BET},
                   {GAME_DATA.WIN_FOOTBALL_BET, MUI.TRANSACTION_WIN_FOOTBALL_BET},
                   {GAME_DATA.DRAW_FOOTBALL_BET, MUI.TRANSACTION_DRAW_FOOTBALL_BET},
                   {GAME_DATA.CANCEL_FOOTBALL_BET, MUI.TRANSACTION_CANCEL_FOOTBALL_BET},
                   {GAME_DATA.LOSE_HALF_OF_BET, MUI.TRANSACTION_LOSE_HALF_OF_BET},
                   {GAME_DATA.CANCEL_REGISTERING_TOURNAMENT, MUI.TRANSACTION_CANCEL_REGISTERING_TOURNAMENT},
                   {GAME_DATA.TOURNAMENT_CANCEL, MUI.TRANSACTION_TOURNAMENT_CANCEL},
                   {GAME_DATA.BONUS_FROM_INVITING, MUI.TRANSACTION_BONUS_FROM_INVITING},
                   {GAME_DATA.BONUS_FROM_RATING_APP, MUI.TRANSACTION_BONUS_FROM_RATING_APP},
               })
        .value_or("");
}

TransactionView::TransactionView()
{
    addPage(*this, [this] { dialogEvent.emit({TransactionEvent::Type::Back}); });
    // The callback reads shown_ when a row is drawn and keeps no copy, so shown_ has to be filled
    // before its rows are inserted.
    list_ =
        &add<engine::ListView>({.at = {0, ROW_HEIGHT},
                                .size = {WIDTH, HEIGHT - ROW_HEIGHT},
                                .hideScrollBar = true,
                                .onRowRender = [this](const engine::Row& row) { drawRow(row, shown_[row.index]); }});
    empty_ = &add<Label>(
        {.text = MUI.NO_TRANSACTION_LABEL, .at = screenCenter(), .textColor = muted, .shrinkTo = WIDTH - 2 * margin});
    // Comes last because reload() uses list_ and empty_. With no list given, the label for an
    // empty list shows.
    reload(std::nullopt);
}

void TransactionView::reload(std::optional<int> kind, const std::vector<Transaction>& list)
{
    kind_ = kind;
    shown_.clear();
    // Filtering comes before the rows are counted: amounts of 5, 0 and 7 give two rows, with 7 at
    // index 1, and a list of zeros counts as empty.
    std::ranges::copy_if(list, std::back_inserter(shown_),
                         [](const Transaction& entry) { return entry.virtualMoney > 0; });
    drawTabs();
    list_->deleteAllRows();
    empty_->setVisible(shown_.empty());
    for (std::size_t index = 0; index < shown_.size(); ++index)
        list_->insertRow({.height = rowHeight, .lineColor = hairline});
}

void TransactionView::drawTabs()
{
    if (auto* old = tabs_.get())
        old->removeSelf();
    auto& bar = addGroup();
    tabs_ = bar;
    double right = WIDTH;
    for (const auto& [kind, label] : tabs()) {
        // An empty kind_ equals no int, so then no tab is marked.
        const bool chosen = kind == kind_;
        // `right` is the right edge of the present tab, which puts the centres 44, 132 and 220
        // from the right side of the page.
        const Point middle{right - tabSize.width / 2, ROW_HEIGHT / 2};
        if (chosen) {
            auto& frame = bar.addRect({tabSize.width - 4, tabSize.height - 6}, middle, palette::clear);
            frame.setStroke(COLOR::ORANGE, 1);
            frame.setCornerRadius(4);
        }
        bar.add<Label>({.text = *label,
                        .at = middle,
                        .textColor = chosen ? COLOR::ORANGE : tabGrey,
                        .bold = chosen,
                        .shrinkTo = tabSize.width - 8});
        auto& area = bar.addRect(tabSize, middle, palette::clear);
        // The kind is copied, because the array from tabs() is gone once the loop ends. The touch
        // leaves kind_ alone; the mark moves with the next reload().
        area.onRelease([this, kind = kind] { dialogEvent.emit({TransactionEvent::Type::Next, kind}); });
        right -= tabSize.width;
    }
    if (kind_)
        bar.addRect({WIDTH - STANDARD_SIZE, 1}, {STANDARD_SIZE, ROW_HEIGHT - 1}, COLOR::ORANGE.withAlpha(0.6),
                    anchor::TopLeft);
}

}  // namespace views
