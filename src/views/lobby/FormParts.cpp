#include "views/lobby/FormParts.h"

#include "views/Controls.h"

#include <algorithm>

namespace views {
namespace {

using protocol::Money;

constexpr double panelWidth = 304;
constexpr double margin = 10;
constexpr double captionGap = 4;

constexpr double stakesPerFortune = 80;
constexpr double highestThreshold = 100'000;

constexpr Color cream = Color::hex(0xFFEFC7);

}  // namespace

Rect addFormPanel(Group& dialog, double height, double titleHeight, const std::string& title, double titleSize)
{
    const Rect panel = Rect::around(screenCenter(), {panelWidth, height});
    const Rect bar{panel.corner(), {panel.width, titleHeight}};
    dialog.addRect(panel.size(), panel.center(), palette::panel).setStroke(palette::hairline);
    dialog.addRect(bar.size(), bar.center(), COLOR::BLACK).setStroke(palette::hairline);
    dialog.add<Label>({.text = title, .at = bar.center(), .textFontSize = titleSize, .bold = true});
    return panel;
}

Point addFormRow(Group& dialog, const Rect& panel, double y, const std::string& caption)
{
    dialog.add<Label>({.text = caption,
                       .at = {panel.x + margin, y},
                       .textColor = palette::ivory,
                       .textAlign = Align::Left,
                       .shrinkTo = panel.width - formControlWidth - 2 * margin - captionGap});
    return {panel.right() - margin - formControlWidth / 2, y};
}

std::vector<Money> stakesToOffer(std::vector<Money> stakes, Money money)
{
    const double threshold = std::min(static_cast<double>(money) / stakesPerFortune, highestThreshold);
    const auto isTrifling = [threshold](Money stake) { return static_cast<double>(stake) < threshold; };
    if (std::ranges::any_of(stakes, [&](Money stake) { return !isTrifling(stake) && stake <= money; }))
        std::erase_if(stakes, isTrifling);
    return stakes;
}

ChoiceBox::ChoiceBox(const Options& options)
    : Group(options.at), face_(addRect(options.size, {}, COLOR::WHITE)), markWidth_(options.markWidth)
{
    const auto [width, height] = options.size;
    add<Label>({.text = options.text,
                .at = {height - width / 2, 0},
                .textColor = palette::lacquer,
                .textAlign = Align::Left,
                .shrinkTo = width - height - 2 * captionGap});
}

Point ChoiceBox::picturePlace() const
{
    return {(face_.size().height - face_.size().width) / 2, 0};
}

void ChoiceBox::setMarked(bool marked)
{
    face_.setFill(marked ? cream : COLOR::WHITE);
    face_.setStroke(COLOR::ORANGE, marked ? markWidth_ : 0);
}

}  // namespace views
