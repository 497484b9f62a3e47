#pragma once

#include "views/Kit.h"

namespace views {

class PointsMeter;

struct VipEvent {
    enum class Type { Close, BuyRuby, Exchange };

    Type type;
    int packId = 0;  ///< With `Exchange`: the pack that the user confirmed.
};

/// The user's VIP points, what the two grades offer, and the packs of points that Ruby buys.
class VipAccountView : public Group {
public:
    VipAccountView();

    Signal<VipEvent> dialogEvent;

private:
    double addEarning(Group& content, double y);
    double addPacks(Group& content, double y);
    double addFeatures(Group& content, double y);
    void press(int packId);
    void leave(VipEvent::Type type);

    PointsMeter* meter_ = nullptr;
    base::Lifetime frames_;
};

}  // namespace views
