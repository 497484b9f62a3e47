/*
 * Adds the ground, titles and rules straight to the pane it is given and keeps no state.
 */
#include "views/home/Pane.h"

#include "views/Label.h"

namespace views {
namespace {

constexpr Color groundColor{0.1, 0.1, 0.1};
constexpr double margin = 8;

void addRule(Group& pane, const Rect& line, Color color)
{
    pane.addRect({line.width - 2 * margin, 1}, {line.center().x, line.bottom()}, color, anchor::BottomCenter);
}

}  // namespace

void addPaneGround(Group& pane, double width)
{
    pane.addRect({width, HEIGHT}, {}, groundColor, anchor::TopLeft);
}

Label& addPaneTitle(Group& pane, std::string title, const Rect& line)
{
    addRule(pane, line, COLOR::ORANGE);
    return pane.add<Label>({.text = std::move(title),
                            .at = {line.x + margin, line.center().y},
                            .textColor = COLOR::ORANGE,
                            .textAlign = Align::Left,
                            .shrinkTo = line.width - 2 * margin});
}

void addPaneSeparator(Group& pane, const Rect& line)
{
    addRule(pane, line, COLOR::DARK_GRAY);
}

}  // namespace views
