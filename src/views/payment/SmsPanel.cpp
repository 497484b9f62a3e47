/*
 * Lists up to two text message offers, each with the message, a label and a button that opens the
 * device's composer with number and text filled in. A long message wraps, so addOffer() returns
 * the extra height, and the constructor adds it to y to push down the next offer and the closing
 * note.
 */
#include "core/Global.h"
#include "core/Language.h"
#include "platform/Sms.h"
#include "views/Controls.h"
#include "views/dialogs/Page.h"
#include "views/payment/PageInks.h"
#include "views/payment/Panels.h"

namespace views {
namespace {

using namespace page_ink;

constexpr double margin = 20;
constexpr double syntaxY = 88;
constexpr double firstOfferY = 122;
constexpr double offerHeight = 80;
constexpr double buttonLift = 30;
constexpr double ruleLift = 18;
constexpr double lineHeight = 1.2;  // Of a text's lines, in multiples of its size.
constexpr Size buttonSize{140, STANDARD_SIZE};
constexpr Color ruleColor = Color::hex(0xD5CFC7);

/// The offers keep their own texts in two languages; every language but Vietnamese reads the English one.
const std::string& inLanguage(const protocol::Bilingual& text)
{
    return core::currentLanguage() == core::Language::Vietnamese ? text.vn : text.en;
}

/// Returns how much lower than usual the offer ends.
double addOffer(Group& parent, const protocol::SmsOffer& offer, double y)
{
    // Joined without a separator, so any space before the name has to be part of the command.
    const auto body = offer.command + global().user.username;
    const double half = (WIDTH - 2 * margin) / 2;
    // The message is what the player must send, so it wraps rather than loses a letter.
    const Font bodyFont{.size = FONT_SIZE, .bold = true};
    // The top edge lies half a line above y, which centres a one-line message on y, level with the
    // label at the right.
    const auto& message = parent.add<Text>({.text = body,
                                            .at = {margin, y - bodyFont.size * lineHeight / 2},
                                            .font = bodyFont,
                                            .color = ink,
                                            .anchor = anchor::TopLeft,
                                            .box = {half + 20, 0}});
    // 0 for one line. At a font size of 10 a line is 12 high, so two lines give 24 - 12 = 12.
    const double lower = message.height() - bodyFont.size * lineHeight;
    // The message may take half + 20 and the label half - 24, which leaves 4 between them.
    parent.add<Label>({.text = inLanguage(offer.textLabel),
                       .at = {WIDTH - margin, y},
                       .width = half - 24,
                       .textColor = muted,
                       .textAlign = Align::Right});
    // The handler copies number and body, since the offer does not outlive the constructor that
    // passes it in.
    parent.add<Button>({.at = {WIDTH / 2, y + buttonLift + lower},
                        .size = buttonSize,
                        .images = withHighlight("btn_orange"),
                        .text = inLanguage(offer.buttonLabel),
                        .onRelease = [number = offer.number, body] { global().platform.sms.compose(number, body); }});
    return lower;
}

}  // namespace

SmsPanel::SmsPanel()
{
    addSectionTitle(*this, MUI.PAYMENT_RUBY_BY_SMS, {margin, firstRuleY}, WIDTH - 2 * margin);
    add<Label>(
        {.text = MUI.SYNTAX_MESSAGE_LABEL, .at = {margin, syntaxY}, .textColor = muted, .textAlign = Align::Left});

    const auto config = global().smsConfig.value_or(protocol::SmsConfig{});
    double y = firstOfferY;
    for (const auto& offer : {config.item10, config.item15}) {
        if (!offer)
            continue;
        // y moves only once an offer is drawn, so the rule appears between offers and never above
        // the first, even if item10 is absent.
        if (y > firstOfferY)
            addRect({WIDTH - 2 * margin, 1}, {WIDTH / 2, y - ruleLift}, ruleColor);
        // A one-line first offer puts the second at 122 + 80 = 202, with the rule at 184.
        y += addOffer(*this, *offer, y) + offerHeight;
    }
    add<Text>({.text = MUI.UNSUPPORTED_VIETNAMESE_NAMED_ACCOUNT_LABEL,
               .at = {WIDTH / 2, y - 10},
               .font = {.size = FONT_SIZE - 1},
               .color = muted,
               .box = {WIDTH - 2 * margin, 0},
               .align = Align::Center});
}

}  // namespace views
