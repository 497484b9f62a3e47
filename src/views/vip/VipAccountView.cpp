/*
 * Lays out a scrolling page with the points meter, the way to earn points, the packs for sale and
 * the two feature lists. Each section builder takes the y where it starts and returns the y below
 * it, so the constructor can stack them. A frame listener drives the meter until `leave` ends it.
 * Closing and buying Ruby go through `leave`, while a confirmed exchange only emits its event and
 * leaves the meter running, so that it can follow the new balance.
 */
#include "views/vip/VipAccountView.h"

#include "base/Pattern.h"
#include "core/Alert.h"
#include "core/Global.h"
#include "core/util/Money.h"
#include "engine/Runtime.h"
#include "engine/ScrollView.h"
#include "views/Controls.h"
#include "views/dialogs/Page.h"
#include "views/payment/PageInks.h"
#include "views/vip/PointsMeter.h"
#include "views/vip/VipRules.h"

#include <cmath>

namespace views {
namespace {

using namespace page_ink;

constexpr double margin = 20;
constexpr double lineGap = 6;
constexpr double sectionGap = 34;
constexpr Size buyButtonSize{100, STANDARD_SIZE};
constexpr Size packSize{88, 56};
constexpr double packGap = 10;
constexpr double iconSide = 16;
constexpr int packCount = 3;

/// Lines that wrap, stacked from `y`; gives the y under the last.
double addLines(Group& content, const std::vector<std::string>& lines, double y, Color color = ink)
{
    for (const auto& line : lines) {
        const auto& text = content.add<Text>({.text = line,
                                              .at = {margin, y},
                                              .font = {.size = FONT_SIZE},
                                              .color = color,
                                              .anchor = anchor::TopLeft,
                                              .box = {WIDTH - 2 * margin, 0}});
        // The step uses the measured height, because a line can wrap to several. The gap is added
        // after the last line too, so the returned y already includes 6 of space.
        y += text.bounds().height + lineGap;
    }
    return y;
}

}  // namespace

VipAccountView::VipAccountView()
{
    addPage(*this, [this] { leave(VipEvent::Type::Close); });
    add<Label>({.text = MUI.VIP_TITLE,
                .at = {WIDTH / 2, ROW_HEIGHT / 2},
                .width = WIDTH - 2 * STANDARD_SIZE,
                .textColor = palette::ivory,
                .bold = true});

    auto& scroll = add<engine::ScrollView>(
        {.at = {0, ROW_HEIGHT}, .size = {WIDTH, HEIGHT - ROW_HEIGHT}, .endPadding = margin, .hideScrollBar = true});
    auto& content = scroll.content();
    // The milestones are copied into the meter here, so rules that arrive later do not change an
    // open page.
    meter_ = &content.add<PointsMeter>(0.0, vipRules().milestones);
    // The meter occupies the content from 0 to its fixed height, and the other sections begin
    // below that.
    double y = PointsMeter::height + margin;
    y = addEarning(content, y);
    y = addPacks(content, y + sectionGap);
    addFeatures(content, y + sectionGap);

    // Bound to `frames_` rather than to the view's own lifetime, so that `leave` can end the
    // updates while the view still exists.
    engine::runtime().enterFrame.listen(frames_, [this] { meter_->update(); });
}

// The wrapped line comes first, since its height decides where the label and the button stand.
// Those two share one middle line, and the label's width stops 8 short of the button.
double VipAccountView::addEarning(Group& content, double y)
{
    const auto perPoint = Util::toNumberWithSymol(rubyPerPoint());
    y = addLines(content, {base::formatPattern(MUI.PURCHASE_RUBY_GET_POINTS, perPoint)}, y, muted);
    const double middle = y + buyButtonSize.height / 2;
    content.add<Label>({.text = base::formatPattern(MUI.VIP_HINT_1, perPoint),
                        .at = {margin, middle},
                        .width = WIDTH - 2 * margin - buyButtonSize.width - 8,
                        .textColor = ink,
                        .textAlign = Align::Left,
                        .bold = true});
    content.add<Button>({.at = {WIDTH - margin - buyButtonSize.width / 2, middle},
                         .size = buyButtonSize,
                         .images = withHighlight("btn_vip_ruby"),
                         .text = MUI.PURCHASE_BUTTON_LABEL,
                         .textColor = darkLabel,
                         .onRelease = [this] { leave(VipEvent::Type::BuyRuby); }});
    return y + buyButtonSize.height;
}

double VipAccountView::addPacks(Group& content, double y)
{
    addSectionTitle(content, MUI.CHANGE_RUBY_TO_POINTS, {margin, y}, WIDTH - 2 * margin);
    const double top = y + 12;
    // Pack 2 stands in the middle.
    for (int id = 1; id <= packCount; ++id) {
        const auto pack = Util::getExchangPrice(id);
        // The packs stand 88 + 10 = 98 apart, so ids 1, 2 and 3 land at -98, 0 and +98 from the
        // middle. The factor `id - 2` centres the row for three packs; another `packCount` needs
        // another offset.
        const double x = WIDTH / 2 + (id - 2) * (packSize.width + packGap);
        content.add<Button>(
            {.at = {x, top + packSize.height / 2},
             .size = packSize,
             .images = withHighlight("img_vip_points" + std::to_string(id)),
             .text = base::numberText(pack.points) + " " + (pack.points == 1 ? MUI.POINT_LABEL : MUI.POINTS_LABEL),
             .textColor = StateColors{palette::ivory, palette::ivory.withAlpha(0.6)},
             .onRelease = [this, id] { press(id); }});
        // The price row's middle lies 12 below the button, and the returned y another 12 below
        // that.
        const double priceY = top + packSize.height + 12;
        // The label is moved right by half an icon plus 2, that is 10, and the icon's middle goes
        // 10 left of the label's measured edge. Icon and number are thus centred together under
        // the pack, whatever the number's length.
        auto& price = content.add<Label>({.text = Util::toNumberWithSymol(pack.priceInRuby),
                                          .at = {x + iconSide / 2 + 2, priceY},
                                          .textColor = ink,
                                          .bold = true});
        content.addImage(getImagePath("icon_ruby.png"), {iconSide, iconSide},
                         Point{price.left() - iconSide / 2 - 2, priceY});
    }
    return top + packSize.height + 24;
}

double VipAccountView::addFeatures(Group& content, double y)
{
    const auto bonus = vipRules().vipPlusBonus;
    addSectionTitle(content, MUI.VIP_FEATURES, {margin, y}, WIDTH - 2 * margin);
    y = addLines(content, {MUI.VIP_FEATURE_1, MUI.VIP_FEATURE_2, MUI.VIP_FEATURE_3}, y + 8);
    addSectionTitle(content, MUI.VIP_PLUS_FEATURES, {margin, y + sectionGap}, WIDTH - 2 * margin);
    // The last section, so the constructor has no use for the returned y.
    return addLines(content,
                    {MUI.VIP_PLUS_FEATURE_1, MUI.VIP_PLUS_FEATURE_2,
                     "- " + MUI.VIP_PLUS_FEATURE_3_1 + " " + base::numberText(bonus) + "% " + MUI.VIP_PLUS_FEATURE_3_2},
                    y + sectionGap + 8);
}

// The pack is looked up again by its id, so price and points come from the same source as the
// button's text. A price of 0 makes the press do nothing.
void VipAccountView::press(int packId)
{
    const auto pack = Util::getExchangPrice(packId);
    if (pack.priceInRuby == 0)
        return;
    const auto price = Util::toNumberWithSymol(pack.priceInRuby);
    const auto points = base::numberText(pack.points);
    // The balance is read at the moment of the press. Having exactly the price is enough.
    if (global().user.money < pack.priceInRuby) {
        global().alert->show(base::formatPattern(MUI.NOT_ENOUGH_MONEY, price, points), {MUI.OK_BUTTON_LABEL});
        return;
    }
    // The same number goes to the alert and is compared with its answer, so any other answer
    // leaves the exchange undone.
    constexpr int exchangeButton = 1;
    // The answer comes later, so the callback is bound to the view's lifetime and holds its own
    // copy of the pack id.
    global().alert->show(base::formatPattern(MUI.EXCHANGE_CONFIRM, price, points),
                         {{MUI.OK_BUTTON_LABEL, MUI.CANCEL_BUTTON_LABEL}, exchangeButton},
                         {lifetime(), [this, packId](int button) {
                              if (button == exchangeButton)
                                  dialogEvent.emit({VipEvent::Type::Exchange, packId});
                          }});
}

void VipAccountView::leave(VipEvent::Type type)
{
    // Ended before the event goes out, so that no frame updates the meter once the owner has been
    // told that the user is leaving.
    frames_.end();
    dialogEvent.emit({type});
}

}  // namespace views
