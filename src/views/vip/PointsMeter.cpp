/*
 * Draws the points as a number, a bar with two markers and a box of text, and keeps them in step
 * with the global user record. The constructor builds the fixed parts from checked milestones.
 * `update` then compares the record with the last points it saw; on a change it sets the score
 * back a little and calls `animate`, and on the following frames it counts the score up by one.
 */
#include "views/vip/PointsMeter.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "engine/Tween.h"
#include "views/Controls.h"

#include <algorithm>
#include <cmath>

namespace views {
namespace {

constexpr double barEdge = 30;
constexpr double barHeight = 10;
constexpr double plusShare = 0.8;  ///< Of the bar, up to VIP plus.
constexpr std::int64_t countUp = 10;
constexpr Size badgeSize{32, 16};
constexpr double scoreY = 30;
constexpr double pointY = 56;
constexpr double barY = 82;
constexpr double markerHeight = 18;
constexpr double badgeY = 106;
constexpr double suggestionY = 152;
constexpr Size suggestionSize{260, 44};
constexpr Color band = Color::hex(0x1F1D1E);
constexpr Color refusal = Color::hex(0xC62828);
constexpr Color boxColor = Color::hex(0x2E1C17);

/// Beyond any real balance of points; keeps what the server sends within the score's integer.
constexpr double mostPoints = 1e12;

double sane(double points)
{
    // NaN and the infinities become 0. Clamping alone would let NaN through, and converting it to
    // an integer is undefined.
    return std::isfinite(points) ? std::clamp(points, -mostPoints, mostPoints) : 0;
}

double barWidth()
{
    return WIDTH - 2 * barEdge;
}

std::string suggestionFor(double points, const protocol::VipMilestones& milestones)
{
    if (points < milestones.vip1 || points <= 0) {
        // Rounded up, so that the stated number is enough: with `vip1` at 100 and 37.5 points,
        // 62.5 are missing and the text says 63.
        const auto missing = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(milestones.vip1 - points)));
        return base::formatPattern(MUI.TO_BECOME_A_VIP, missing);
    }
    return points < milestones.vip2 ? MUI.BE_A_VIP : MUI.BE_A_VIP + "+";
}

}  // namespace

protocol::VipMilestones usableMilestones(const protocol::VipMilestones& given)
{
    const protocol::VipMilestones defaults;
    // NaN fails the comparison with 0 as well, and so takes the fallback.
    return {.vip1 = given.vip1 > 0 ? sane(given.vip1) : 1, .vip2 = given.vip2 > 0 ? sane(given.vip2) : defaults.vip2};
}

PointsMeter::PointsMeter(double top, protocol::VipMilestones milestones)
    : milestones_(usableMilestones(milestones)), top_(top)
{
    addRect({WIDTH, height}, {0, top}, band, anchor::TopLeft);
    scoreText_ = &add<Label>(
        {.text = "0", .at = {WIDTH / 2, top + scoreY}, .textFontSize = 30, .textColor = palette::gold, .bold = true});
    add<Label>({.text = MUI.POINT, .at = {WIDTH / 2, top + pointY}, .textColor = palette::ivory});
    addRect({barWidth(), barHeight}, {barEdge, top + barY}, palette::black, anchor::CenterLeft);
    // The fill is 1 wide, so its horizontal scale equals its width on the screen. `animate` relies
    // on that.
    fill_ = &addRect({1, barHeight}, {barEdge, top + barY}, COLOR::ORANGE, anchor::CenterLeft);
    const double plusX = barEdge + plusShare * barWidth();
    // Markers and fill share one scale, so the fill reaches a marker exactly at its milestone. On
    // a bar 300 wide with milestones of 100 and 400, the markers stand 60 and 240 from its left
    // end.
    addMarker(barEdge + plusShare * barWidth() * milestones_.vip1 / milestones_.vip2, milestones_.vip1, "icon_vip.png");
    addMarker(plusX, milestones_.vip2, "icon_vip_plus.png");
}

void PointsMeter::addMarker(double x, double points, const std::string& badge)
{
    addRect({1.5, markerHeight}, {x, top_ + barY}, palette::ivory);
    addImage(getImagePath(badge), badgeSize, {x, top_ + badgeY});
    add<Label>({.text = base::numberText(points),
                .at = {x, top_ + badgeY + badgeSize.height / 2 + 9},
                .textFontSize = FONT_SIZE - 2,
                .textColor = palette::ivory});
}

void PointsMeter::update()
{
    auto points = global().user.points;
    // Needed before the comparison below: NaN differs from every number, itself included, and
    // would restart the animation on each frame.
    if (points)
        points = sane(*points);
    // The first frame draws the meter even without points.
    const bool needsAnimation = (points && *points != lastPoints_) || !isDrawn_;
    lastPoints_ = points.value_or(0);
    const auto target = static_cast<std::int64_t>(std::floor(lastPoints_));
    if (score_ == target && !needsAnimation)
        return;
    if (needsAnimation) {
        // Starts at most ten below the target, so the count stays short for large balances. For
        // 250 points the score is set to 240, shows 241 in this same frame and reaches 250 nine
        // frames later. For 4 points it starts from 0.
        score_ = std::max<std::int64_t>(0, target - countUp);
        animate(lastPoints_);
        isDrawn_ = true;
    }
    if (score_ < target)
        ++score_;
    scoreText_->setText(std::to_string(score_));
}

void PointsMeter::animate(double points)
{
    // With `vip2` at 400 on a bar 300 wide, 200 points give 120, and from 500 points on the bar is
    // full.
    const double width = std::min(barWidth(), plusShare * barWidth() * points / milestones_.vip2);
    // When the points have dropped, the fill starts again from the left and grows, rather than
    // shrinking.
    if (fill_->xScale() > width)
        fill_->setScale(1, 1);
    // At a width of 1 or less the fill stays as it is, which also keeps negative points from
    // giving it a negative scale.
    if (width > 1)
        engine::tween(*fill_, {.xScale = width});

    // The text box is rebuilt for each animation, so the previous one has to go first or the two
    // would overlap. On the first call there is none.
    if (auto* old = suggestion_.get())
        old->removeSelf();
    auto& box = addGroup();
    suggestion_ = box;
    // Read from the record again, because `points` is 0 both for a balance of zero and for an
    // unknown one.
    const bool known = global().user.points.has_value();
    const Point middle{WIDTH / 2, top_ + suggestionY};
    box.addRect(suggestionSize, middle, known ? boxColor : refusal).setCornerRadius(6);
    const bool vip = known && points >= milestones_.vip1;
    const auto text = known ? suggestionFor(points, milestones_) : MUI.NOT_AVAILABLE;
    // The text moves up by 9 to make room for the hint below it; without the hint it stands in the
    // middle of the box.
    box.add<Label>({.text = text,
                    .at = middle - Point{0, vip ? 9 : 0},
                    .width = suggestionSize.width - 12,
                    .textColor = palette::gold,
                    .bold = true,
                    .shrinkTo = suggestionSize.width - 12});
    if (vip)
        box.add<Label>({.text = MUI.VIP_HINT_2,
                        .at = middle + Point{0, 10},
                        .width = suggestionSize.width - 12,
                        .textFontSize = FONT_SIZE - 2,
                        .textColor = palette::ivory,
                        .shrinkTo = suggestionSize.width - 12});
}

}  // namespace views
