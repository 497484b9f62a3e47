/*
 * Builds the whole box in its constructor: a dim over the screen, the box picture, a title, a
 * close button and a column of offers made from one table. Each button only emits its Event
 * through dialogEvent; the box does not remove itself, so the listener has to do that as well as
 * act on the choice.
 */
#include "views/free_ruby/EarningRubyView.h"

#include "core/Global.h"
#include "views/Controls.h"
#include "views/Dialog.h"

namespace views {
namespace {

constexpr double dimOpacity = 0.6;
constexpr Size boxSize{280, 236};
constexpr Size offerSize{240, 38};
constexpr double offerStep = offerSize.height + 6;
// With payment the button centres lie at 76, 120, 164 and 208 from the box's top, and the last
// button ends at 227 of 236; without it they lie at 114 and 158.
constexpr double firstOfferY = 76;  ///< From the box's top.
constexpr double titleY = 22;
constexpr double iconSide = 24;
constexpr double iconInset = 22;

struct Offer {
    const std::string* label;
    const char* icon;
    EarningRubyView::Event event;
    bool needsPayment;
};

}  // namespace

EarningRubyView::EarningRubyView()
{
    addDim(*this, dimOpacity);
    const Point centre = screenCenter();
    const double top = centre.y - boxSize.height / 2;
    addImage(getImagePath("free-ruby-box.png"), boxSize, centre);
    // Centred and at most 200 wide, the title ends at 240 across the box, short of the close
    // button centred at 260.
    add<Label>({.text = MUI.FREE_RUBY_BOX_TITLE,
                .at = {centre.x, top + titleY},
                .textFontSize = FONT_SIZE + 3,
                .textColor = palette::gold,
                .bold = true,
                .shrinkTo = boxSize.width - 80});
    add<Button>({.at = {centre.x + boxSize.width / 2 - 20, top + 20},
                 .images = {getImagePath("btn_close.png"), getImagePath("btn_close_pressed.png")},
                 .onRelease = [this] { dialogEvent.emit(Event::Close); }});

    using enum Event;
    const Offer offers[] = {
        {&MUI.FREE_RUBY_BOX_INVITE_FRIENDS, "free-ruby-fb-icon.png", InviteFriends, false},
        {&MUI.FREE_RUBY_BOX_WATCH_MOVIE, "free-ruby-play-icon.png", WatchVideo, false},
        {&MUI.FREE_RUBY_BOX_RATING, "free-ruby-star-icon.png", Rate, true},
        {&MUI.FREE_RUBY_BOX_BUY_RUBY, "free-ruby-diamond-icon.png", BuyRuby, true},
    };
    const bool payment = global().cookies.payment;
    // Without the paid offers, the other two sit one button lower.
    double y = top + firstOfferY + (payment ? 0 : offerSize.height);
    for (const auto& [label, icon, event, needsPayment] : offers) {
        if (needsPayment && !payment)
            continue;
        const double left = centre.x - offerSize.width / 2;
        // The handler copies the event, because the offers table is gone once the constructor
        // returns.
        add<Button>({.at = {centre.x, y},
                     .size = offerSize,
                     .images = {getImagePath("free-ruby-btn.png"), getImagePath("free-ruby-btn-hover.png")},
                     .text = *label,
                     .textColor = darkLabel,
                     .onRelease = [this, event = event] { dialogEvent.emit(event); }});
        addImage(getImagePath(icon), {iconSide, iconSide}, {left + iconInset, y});
        y += offerStep;
    }
}

}  // namespace views
