#pragma once

#include "protocol/VipAccount.h"
#include "views/Kit.h"

namespace views {

class Label;

/// The user's VIP points: a score that counts up, a bar with the two milestones, and what the points make the user.
/// It follows the user record frame by frame, and counts up again whenever the points change.
class PointsMeter : public Group {
public:
    /// Lays itself out from `top` down to `top + height`.
    PointsMeter(double top, protocol::VipMilestones milestones);

    static constexpr double height = 190;

    /// Called each frame.
    void update();

private:
    void addMarker(double x, double points, const std::string& badge);
    void animate(double points);

    protocol::VipMilestones milestones_;
    double top_;
    std::int64_t score_ = 0;
    double lastPoints_ = 0;
    bool isDrawn_ = false;
    Label* scoreText_ = nullptr;
    Rectangle* fill_ = nullptr;
    Handle<Group> suggestion_;
};

/// `vip1` of 0 counts as 1, and a `vip2` that is not above 0 takes its default.
[[nodiscard]] protocol::VipMilestones usableMilestones(const protocol::VipMilestones& given);

}  // namespace views
