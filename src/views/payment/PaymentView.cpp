/*
 * Builds the buy-Ruby page as a row of tabs over one open panel. The constructor adds the page
 * frame and, for some users, a bonus strip, then opens the first tab. From then on open() swaps
 * the panel, relays card and bank purchases through dialogEvent and redraws the tabs. The strip
 * has to exist before the first open(), which derives the card panel's lower edge from it and sets
 * its visibility.
 */
#include "views/payment/PaymentView.h"

#include "base/Lookup.h"
#include "core/Global.h"
#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/dialogs/Page.h"
#include "views/payment/Panels.h"
#include "views/vip/VipRules.h"

namespace views {
namespace {

constexpr Size tabSize{68, ROW_HEIGHT};
constexpr double stripHeight = 30;
constexpr Size badgeSize{32, 16};
constexpr Color stripColor = Color::hex(0x1F1D1E);

bool isVietNam()
{
    return global().settings.countryCode == GAME_DATA.COUNTRY_CODES.VIET_NAM;
}

// The order is the drawing order from the right edge, so Store ends up leftmost. Without
// cookies.payment Store alone remains; outside Viet Nam the Sms and Card tabs drop out.
std::vector<PaymentTab> allowedTabs()
{
    using enum PaymentTab;
    if (!global().cookies.payment)
        return {Store};
    if (!isVietNam())
        return {Bank, Store};
    return {Sms, Bank, Card, Store};
}

// Must name a tab that allowedTabs() also returns: Sms is listed under just this condition, and
// Store under all of them.
PaymentTab firstTab()
{
    return global().cookies.payment && isVietNam() ? PaymentTab::Sms : PaymentTab::Store;
}

struct TabLook {
    std::string label;
    std::string picture;
};

TabLook lookOf(PaymentTab tab)
{
    using enum PaymentTab;
    return base::lookUp<TabLook>(tab, {{Card, {MUI.CARD_MOBILE_LABEL, "btn_card"}},
                                       {Sms, {MUI.SMS_MESSAGE_LABEL, "btn_sms"}},
                                       {Bank, {MUI.CARD_BANKING_LABEL, "btn_card"}},
                                       {Store, {MUI.IAP_LABEL, "btn_sms"}}})
        .value();
}

bool hasBonusStrip(PaymentTab tab)
{
    return tab != PaymentTab::Store;
}

void addBonusStrip(Group& strip)
{
    const double middle = HEIGHT - stripHeight / 2;
    strip.addRect({WIDTH, stripHeight}, {WIDTH / 2, middle}, stripColor);
    strip.addRect({WIDTH, 1}, {WIDTH / 2, HEIGHT - stripHeight}, palette::hairline);
    const auto bonus = vipRules().vipPlusBonus;
    // The badge (32) and its gap (6) add 38 to the left of the text, so shifting the text right by
    // 32 / 2 + 3 = 19 centres the pair on the page. The badge is placed second because it needs
    // the text's left edge.
    auto& text = strip.add<Label>(
        {.text = MUI.VIP_PLUS_FEATURE_3_1 + " " + Util::comma_value(bonus) + "% " + MUI.VIP_PLUS_FEATURE_3_2,
         .at = {WIDTH / 2 + badgeSize.width / 2 + 3, middle},
         .width = WIDTH - badgeSize.width - 24,
         .textColor = palette::ivory,
         .shrinkTo = WIDTH - badgeSize.width - 24});
    strip.addImage(getImagePath("icon_vip_plus.png"), badgeSize, Point{text.left() - badgeSize.width / 2 - 6, middle});
}

}  // namespace

PaymentView::PaymentView() : tabs_(allowedTabs())
{
    addPage(*this, [this] { dialogEvent.emit(PaymentBack{}); });
    if (global().user.vipAccount && global().cookies.payment) {
        auto& strip = addGroup();
        addBonusStrip(strip);
        bonusStrip_ = strip;
    }
    open(firstTab());
}

void PaymentView::open(PaymentTab tab)
{
    // current_ starts as Store, so without the test of panel_ a first open(Store) would return
    // before it had built a panel.
    if (panel_ && tab == current_)
        return;
    current_ = tab;
    if (auto* panel = panel_.get())
        panel->removeSelf();

    const double bottom = HEIGHT - (bonusStrip_ ? stripHeight : 0);
    using enum PaymentTab;
    Group* panel = nullptr;
    if (tab == Card) {
        auto& card = add<CardPanel>(bottom);
        card.popupEvent.listen(card.lifetime(), [this](const auto& purchase) { dialogEvent.emit(purchase); });
        panel = &card;
    } else if (tab == Sms) {
        // No listener here or for StorePanel: both act on their own and have nothing to relay.
        panel = &add<SmsPanel>();
    } else if (tab == Bank) {
        auto& bank = add<BankPanel>();
        bank.popupEvent.listen(bank.lifetime(), [this](const auto& purchase) { dialogEvent.emit(purchase); });
        panel = &bank;
    } else {
        panel = &add<StorePanel>();
    }
    panel_ = *panel;
    if (auto* strip = bonusStrip_.get())
        strip->setVisible(hasBonusStrip(tab));
    drawTabs();
}

void PaymentView::drawTabs()
{
    if (auto* bar = tabBar_.get())
        bar->removeSelf();
    auto& bar = addGroup();
    tabBar_ = bar;
    double right = WIDTH;
    for (const PaymentTab tab : tabs_) {
        const auto [label, picture] = lookOf(tab);
        // The open tab uses the highlighted picture for both states, so a press does not change
        // its look.
        const auto images = withHighlight(picture);
        bar.add<ToggleButton>({.at = {right - tabSize.width / 2, ROW_HEIGHT / 2},
                               .size = tabSize,
                               .images = tab == current_ ? ButtonImages{images.over, images.over} : images,
                               .text = label,
                               .fontSize = FONT_SIZE - 1,
                               .onRelease = [this, tab] { open(tab); }});
        right -= tabSize.width;
    }
}

}  // namespace views
