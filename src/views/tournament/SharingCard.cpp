/*
 * Builds the card in one pass in the constructor, from the veil up to the card picture and the
 * buttons on it. Both halves of the share control, icon and label, emit the same signal, so a
 * listener can't tell which was tapped. Lines of text come later, through addLine, and are placed
 * from the screen's centre, which is also the card's.
 */
#include "views/tournament/SharingCard.h"

#include "views/Controls.h"
#include "views/Dialog.h"

namespace views::tournament {
namespace {

constexpr double veilOpacity = 0.8;
constexpr Size closeSize{25, 25};
constexpr double closeDrop = 20;
constexpr Size shareIcon{45, 36};
constexpr double shareFontSize = 25;
constexpr double shareRise = 25;
constexpr double shareGap = 6;
constexpr double textRoom = 40;

}  // namespace

SharingCard::SharingCard(const Options& options)
{
    addDim(*this, veilOpacity);
    const Rect card{{(WIDTH - CARD.width) / 2, (HEIGHT - CARD.height) / 2}, CARD};
    addImage(getImagePath(options.card), CARD, card.center());
    // The centre lies 6.25 + 12.5 = 18.75 left of the card's right edge, which leaves the button
    // 6.25 inside it.
    add<Button>({.at = {card.right() - closeSize.width / 4 - closeSize.width / 2, card.y + closeDrop},
                 .size = closeSize,
                 .images = {getImagePath("btn_close.png"), getImagePath("btn_close_pressed.png")},
                 .onRelease = [this] { closed.emit(); }});

    // The label is measured first so that icon, gap and text can be centred as one: a label 100
    // wide makes a pair of 45 + 6 + 100 = 151.
    const double labelWidth = engine::textWidth(options.shareLabel, {.size = shareFontSize});
    const double pairWidth = shareIcon.width + shareGap + labelWidth;
    const double left = (WIDTH - pairWidth) / 2;
    const double middle = card.bottom() - shareRise;
    add<Button>({.at = {left + shareIcon.width / 2, middle},
                 .size = shareIcon,
                 .images = withoutHighlight("sharing-fb-btn"),
                 .onRelease = [this] { shared.emit(); }});
    add<Button>({.at = {left + shareIcon.width + shareGap + labelWidth / 2, middle},
                 .size = {labelWidth, shareIcon.height},
                 .text = options.shareLabel,
                 .fontSize = shareFontSize,
                 .textColor = options.shareColor,
                 .onRelease = [this] { shared.emit(); }});
}

// A negative offset puts the line above the centre.
Text& SharingCard::addLine(std::string text, double offset, double size, Color color, std::optional<double> wrap)
{
    return add<Text>({.text = std::move(text),
                      .at = {WIDTH / 2, HEIGHT / 2 + offset},
                      .font = {.size = size},
                      .color = color,
                      .box = {wrap.value_or(CARD.width - textRoom), 0},
                      .align = Align::Center});
}

}  // namespace views::tournament
