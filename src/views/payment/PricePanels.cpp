/*
 * Fills the bank and the store panel, each pairing a PriceChooser with a pay button. Price rows or
 * store products taken from global() become PriceChoice entries in unchanged order, so
 * chooser.chosen() also indexes the source list that the pay handler keeps. From there the paths
 * part: the bank panel emits a BankPurchase for its listener, while the store panel calls the IAP
 * service itself.
 */
#include "core/Global.h"
#include "core/IAPService.h"
#include "core/constants/Edition.h"
#include "core/util/Money.h"
#include "core/util/Store.h"
#include "views/Controls.h"
#include "views/TextField.h"
#include "views/dialogs/Page.h"
#include "views/payment/PageInks.h"
#include "views/payment/Panels.h"
#include "views/payment/PriceChooser.h"
#include "views/payment/PromotionCode.h"
#include "views/vip/VipRules.h"

#include <algorithm>

namespace views {
namespace {

using namespace page_ink;

constexpr double margin = 20;
constexpr double descriptionY = 54;
constexpr double noticeY = 78;
constexpr double bankChooserTop = 96;
constexpr double storeChooserTop = 76;
// Matches PriceChooser's two boxes and the gap between them, 36 + 10 + 36; a change of those sizes
// has to be repeated here.
constexpr double chooserHeight = 82;
constexpr double gap = 24;
constexpr Color warning = Color::hex(0xA6411C);

/// The environment has filled in the list when the server sent none.
std::vector<protocol::PriceRow> bankRows()
{
    const auto& rates = global().rubyRates;
    return rates && rates->bank ? *rates->bank : std::vector<protocol::PriceRow>{};
}

PriceChoice bankChoice(const protocol::PriceRow& row)
{
    const auto price = MUI.MONEY_TYPE + Util::commaFormatNumber(row.vnd);
    const auto ruby = Util::commaFormatNumber(row.ruby);
    return {price, price, ruby, ruby, pointsFor(row.ruby)};
}

std::vector<platform::StoreProduct> storeProducts()
{
    // A copy, so the sort below leaves the shared product list as it was.
    auto products = global().productData.validProducts;
    if (products.empty())
        products = Util::getDefaultIPAItems();
    // Products that compare as equal keep the order in which they came.
    std::ranges::stable_sort(products, Util::compareIPA);
    return products;
}

/// The Ruby of the first pack that the product's identifier names after a dot; 0 when none does.
protocol::Money rubyOf(const platform::StoreProduct& product)
{
    // Without rates a product is still offered, shown with 0 Ruby.
    if (!global().rubyRates)
        return 0;
    for (const auto& pack : global().rubyRates->store) {
        if (product.productIdentifier.find("." + pack.productId) != std::string::npos)
            return pack.ruby;
    }
    return 0;
}

PriceChoice storeChoice(const platform::StoreProduct& product)
{
    // The price is the store's own localized text, not a computed one. The closed box and the open
    // list format the same Ruby amount differently.
    const auto ruby = rubyOf(product);
    return {product.localizedPrice, MUI.MONEY_LABEL + product.localizedPrice, Util::toNumberWithSymol(ruby),
            Util::commaFormatNumber(ruby), pointsFor(ruby)};
}

Label& addLine(Group& parent, std::string text, double y, Color color = ink)
{
    return parent.add<Label>(
        {.text = std::move(text), .at = {WIDTH / 2, y}, .width = WIDTH - 2 * margin, .textColor = color});
}

Button& addPayButton(Group& parent, double y, std::function<void()> action)
{
    return parent.add<Button>({.at = {WIDTH / 2, y},
                               .size = {160, STANDARD_SIZE},
                               .images = withHighlight("btn_orange"),
                               .text = MUI.CONTINUE_TO_PAY_LABEL,
                               .onRelease = std::move(action)});
}

}  // namespace

BankPanel::BankPanel()
{
    const auto rows = bankRows();
    std::vector<PriceChoice> choices;
    std::ranges::transform(rows, std::back_inserter(choices), bankChoice);

    addLine(*this, MUI.DESCRIPTION_CARD_BANKING_LABEL, descriptionY);
    addLine(*this, MUI.CURRENTLY_DONT_SUPPORT_TECHCOMBANK, noticeY, warning);
    // 96 + 82 + 24 = 202 for the field, and 44 lower, at 246, the pay button. An open list reaches
    // from 132 down to at most 302, so it covers both.
    const double promotionY = bankChooserTop + chooserHeight + gap;
    auto& promotion = add<PromotionCode>(Point{WIDTH / 2, promotionY}, WIDTH - 2 * margin);
    auto& chooser = add<PriceChooser>(bankChooserTop, std::move(choices));
    // The field hides while the list is open. A touch on a row brings it back even before the list
    // closes; a field that was not revealed stays hidden either way.
    chooser.listShown.listen(lifetime(), [&promotion](bool shown) { promotion.setFieldShown(!shown); });
    chooser.rowTouched.listen(lifetime(), [&promotion] { promotion.setFieldShown(true); });
    // rows is captured by value because the local ends with the constructor; chooser and promotion
    // are children of this panel, like the button itself.
    addPayButton(*this, promotionY + 44, [this, rows, &chooser, &promotion] {
        hideKeyboard();
        // The amount is plain digits without currency sign or grouping, and empty when there are
        // no rows, where index 0 would be out of range. take() also clears the field, so a typed
        // code goes out with one purchase.
        popupEvent.emit({.amount = rows.empty() ? "" : std::to_string(rows[chooser.chosen()].vnd),
                         .receiver = global().user.username,
                         .clientStoreName = Util::getMarketFriendlyName(),
                         .appPaymentName = Constants::APP_PAYMENT_NAME,
                         .bonusCode = promotion.take()});
    });
    // The chooser's list covers the button.
    chooser.toFront();
}

StorePanel::StorePanel()
{
    const auto products = storeProducts();
    std::vector<PriceChoice> choices;
    std::ranges::transform(products, std::back_inserter(choices), storeChoice);

    addLine(*this, MUI.DESCRIPTION_IAP_LABEL, descriptionY);
    auto& chooser = add<PriceChooser>(storeChooserTop, std::move(choices));
    // Holds its own copy of the sorted products, the order that the chooser's index refers to.
    addPayButton(*this, storeChooserTop + chooserHeight + gap, [products, &chooser] {
        if (!products.empty())
            global().IAPService->purchase(products[chooser.chosen()].productIdentifier);
    });
    // The open list starts at 76 + 36 = 112 and may reach 282, over the pay button at 182, which
    // was added later.
    chooser.toFront();
}

}  // namespace views
