/*
 * Supplies the ground, top bar and section titles from which the light pages are put together. A
 * page calls addPage() first, since its ground spans the screen and the rest has to lie on it.
 */
#include "views/dialogs/Page.h"

#include "views/Controls.h"

namespace views {
namespace {

constexpr Color pageColor{0.92, 0.92, 0.92};
constexpr Color deepOrange = Color::hex(0xB04E00);  // The usual orange is too pale to read on the page.

}  // namespace

void addPage(Group& parent, std::function<void()> onBack)
{
    parent.addRect({WIDTH, HEIGHT}, screenCenter(), pageColor).blockTouches();
    addTopBar(parent, std::move(onBack));
}

void addTopBar(Group& parent, std::function<void()> onBack)
{
    // The empty position is the screen's top left corner, which the anchor makes the bar's corner
    // too.
    parent.addRect({WIDTH, ROW_HEIGHT}, {}, palette::panel, anchor::TopLeft);
    parent.add<Button>({.at = {STANDARD_SIZE / 2, ROW_HEIGHT / 2},
                        .images = withHighlight("btn_left_arrow"),
                        .onRelease = std::move(onBack)});
}

Label& addSectionTitle(Group& parent, std::string title, Point ruleStart, double width)
{
    // The rule is centred on the height of ruleStart, and the title's middle is lifted from that
    // same point, shrinking if it is wider than the rule.
    parent.addRect({width, 1}, ruleStart, COLOR::ORANGE, anchor::CenterLeft);
    return parent.add<Label>({.text = std::move(title),
                              .at = ruleStart - Point{0, titleLift},
                              .textColor = deepOrange,
                              .textAlign = Align::Left,
                              .shrinkTo = width});
}

}  // namespace views
