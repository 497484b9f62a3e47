/*
 * Shows and hides a fixed set of marker pictures by moving them to a square, without making new
 * ones for each move. Hint dots are the exception: their number grows on demand and they are then
 * reused. A frame listener, alive as long as the layer, makes the check mark blink while it is
 * visible.
 */
#include "views/chinese_chess/BoardMarkers.h"

#include "core/util/Assets.h"
#include "views/chinese_chess/Objects.h"

namespace views::chess {
namespace {

using rules::chess::Move;
using rules::chess::Square;

constexpr double markSize = Constants::RowWidth;
constexpr double dotSize = markSize / 2;
constexpr int fadeInFrames = engine::framesPerSecond;

void showOn(Image& marker, Square square)
{
    marker.setPosition(centerOf(square));
    marker.setVisible(true);
}

}  // namespace

// `addMarker` reads `folder_`, which must therefore stay the first member declared.
BoardMarkers::BoardMarkers()
    : folder_(Util::getChineseChessPath()), lastFrom_(addMarker("old_step_2.png", markSize)),
      lastTo_(addMarker("old_step_1.png", markSize)), selected_(addMarker("selected.png", markSize)),
      check_(addMarker("checkmate.png", markSize))
{
    engine::runtime().enterFrame.listen(lifetime(), [this] { blink(); });
}

void BoardMarkers::showSelection(Square selected, const std::vector<Square>& hints)
{
    // Hides dots left from a longer list: after seven hints, three new ones would otherwise leave
    // four old dots standing.
    hideSelection();
    showOn(selected_, selected);
    while (dots_.size() < hints.size())
        dots_.push_back(&addMarker("dot.png", dotSize));
    for (std::size_t i = 0; i < hints.size(); ++i)
        showOn(*dots_[i], hints[i]);
}

void BoardMarkers::hideSelection()
{
    selected_.setVisible(false);
    for (auto* dot : dots_)
        dot->setVisible(false);
}

void BoardMarkers::showLastMove(Move move)
{
    showOn(lastFrom_, move.from);
    showOn(lastTo_, move.to);
}

void BoardMarkers::showCheck(Square general)
{
    showOn(check_, general);
    check_.setAlpha(0);
}

void BoardMarkers::hideCheck()
{
    check_.setVisible(false);
}

bool BoardMarkers::isShowingCheck() const
{
    return check_.isVisible();
}

Image& BoardMarkers::addMarker(const char* name, double side)
{
    auto& marker = addImage(folder_ + name, {side, side});
    marker.setVisible(false);
    return marker;
}

void BoardMarkers::blink()
{
    if (!isShowingCheck())
        return;
    // The count runs from 0 to `fadeInFrames` inclusive, so the mark reaches full opacity before
    // it starts again. With 60 frames, step 60 gives 60/60 = 1 and the next gives 0.
    blinkFrame_ = (blinkFrame_ + 1) % (fadeInFrames + 1);
    check_.setAlpha(static_cast<double>(blinkFrame_) / fadeInFrames);
}

}  // namespace views::chess
