#include "core/Alert.h"
#include "core/Global.h"
#include "core/constants/Edition.h"
#include "core/util/Money.h"
#include "core/util/Store.h"
#include "engine/ListView.h"
#include "views/Combobox.h"
#include "views/Controls.h"
#include "views/TextField.h"
#include "views/dialogs/Page.h"
#include "views/payment/PageInks.h"
#include "views/payment/Panels.h"
#include "views/payment/PromotionCode.h"

namespace views {
namespace {

using namespace page_ink;

constexpr double margin = 20;
constexpr double chooserWidth = 180;
constexpr double fieldGap = 36;
constexpr double vendorY = 88;
constexpr double numberY = vendorY + fieldGap + 2;
constexpr double serialY = numberY + fieldGap;
constexpr double promotionY = serialY + fieldGap;
constexpr double purchaseY = promotionY + 40;
constexpr double tableTop = purchaseY + 30;
constexpr double tableRow = 26;
constexpr Size cardSize{56, 36};
constexpr Color headRow = Color::hex(0xE6BF83);
constexpr Color hairline = Color::hex(0xE0D6C6);

const std::vector<std::string>& vendorNames()
{
    static const std::vector<std::string> names{"Viettel", "MobiFone", "Vinaphone", "FPT Gate", "MegaCard"};
    return names;
}

double columnWidth()
{
    return WIDTH - 2 * margin;
}

TextField& addCardField(Group& parent, std::string placeholder, double y)
{
    return addFramedField(parent,
                          {.placeholder = std::move(placeholder), .at = {WIDTH / 2, y}, .width = columnWidth()});
}

/// Typing nothing, or the hint itself, counts as nothing.
bool isBlank(const TextField& field, const std::string& placeholder)
{
    const auto text = field.text();
    return text.empty() || text == placeholder;
}

void addPriceTable(Group& parent, double bottom)
{
    const auto rows = global().rubyRates ? global().rubyRates->card : std::vector<protocol::PriceRow>{};
    auto& table = parent.add<engine::ListView>(
        {.at = {margin, tableTop},
         .size = {columnWidth(), std::max(tableRow, bottom - tableTop)},
         .hideScrollBar = true,
         .onRowRender = [rows](const engine::Row& row) {
             const bool head = row.index == 0;
             const auto left = head ? std::string("VND") : Util::commaFormatNumber(rows[row.index - 1].vnd);
             const auto right = head ? std::string("Ruby") : Util::commaFormatNumber(rows[row.index - 1].ruby);
             const double middle = row.size.height / 2;
             row.group.add<Label>(
                 {.text = left, .at = {10, middle}, .textColor = ink, .textAlign = Align::Left, .bold = head});
             row.group.add<Label>({.text = right,
                                   .at = {row.size.width - 10, middle},
                                   .textColor = ink,
                                   .textAlign = Align::Right,
                                   .bold = head});
         }});
    table.insertRow({.height = tableRow, .color = {headRow, headRow}});
    for (std::size_t index = 0; index < rows.size(); ++index)
        table.insertRow({.height = tableRow, .color = {palette::white, palette::white}, .lineColor = hairline});
}

}  // namespace

CardPanel::CardPanel(double bottom)
{
    addSectionTitle(*this, MUI.PAYMENT_RUBY_BY_CARD, {margin, firstRuleY}, columnWidth() - cardSize.width - 8);
    addImage(getImagePath("card.png"), cardSize,
             {WIDTH - margin - cardSize.width / 2, firstRuleY - cardSize.height / 2});
    add<Label>({.text = MUI.CARD_TYPE_LABEL,
                .at = {margin, vendorY},
                .width = columnWidth() - chooserWidth - 8,
                .textColor = ink,
                .textAlign = Align::Left});
    number_ = &addCardField(*this, MUI.CARD_NUMBER_LABEL, numberY);
    serial_ = &addCardField(*this, MUI.CARD_SERIAL_LABEL, serialY);
    promotion_ = &add<PromotionCode>(Point{WIDTH / 2, promotionY}, columnWidth());
    add<Button>({.at = {WIDTH / 2, purchaseY},
                 .size = {160, STANDARD_SIZE},
                 .images = withHighlight("btn_orange"),
                 .text = MUI.PURCHASE_BUTTON_LABEL,
                 .onRelease = [this] { purchase(); }});
    addPriceTable(*this, bottom);

    // Last, so that its list covers what lies below.
    const double areaHeight = ROW_HEIGHT * static_cast<double>(vendorNames().size() + 1);
    vendors_ = &add<Combobox>({.values = vendorNames(),
                               .currentValue = "------",
                               .at = {WIDTH - margin - chooserWidth / 2, vendorY + (areaHeight - ROW_HEIGHT) / 2},
                               .width = chooserWidth,
                               .areaHeight = areaHeight});
    vendors_->setWidthTableView(columnWidth() - chooserWidth);
    vendors_->comBoBoxEvent.listen(lifetime(), [this](const ComboboxEvent& event) {
        if (event.type == ComboboxEvent::Type::ChangeValue) {
            vendors_->setDefaultValueIndex(event.currentIndex);
            isVendorChosen_ = true;
        }
        showFields(!event.isShowing);
    });
}

void CardPanel::showFields(bool shown)
{
    number_->setVisible(shown);
    serial_->setVisible(shown);
    promotion_->setFieldShown(shown);
}

void CardPanel::purchase()
{
    if (isBlank(*number_, MUI.CARD_NUMBER_LABEL) || isBlank(*serial_, MUI.CARD_SERIAL_LABEL) || !isVendorChosen_) {
        global().alert->show(MUI.WARINING_PURCHASE_VIA_CARD, {MUI.OK_BUTTON_LABEL});
        return;
    }
    hideKeyboard();
    popupEvent.emit({.receiver = global().user.username,
                     .vendor = Util::getVendor(static_cast<int>(vendors_->getCurrentIndex()) + 1).value_or(""),
                     .code = number_->text(),
                     .serial = serial_->text(),
                     .bonusCode = promotion_->take(),
                     .clientStoreName = Util::getMarketFriendlyName(),
                     .appPaymentName = Constants::APP_PAYMENT_NAME});
}

}  // namespace views
