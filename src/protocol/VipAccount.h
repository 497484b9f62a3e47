#pragma once

#include "protocol/Types.h"

namespace protocol {

/// The points at which an account becomes VIP and VIP plus.
struct VipMilestones {
    double vip1 = 1;
    double vip2 = 30;

    void fields(auto& field)
    {
        field("vip1", vip1);
        field("vip2", vip2);
    }
};

/// The feature codes of GAME_DATA that each grade unlocks.
struct VipFeatures {
    std::vector<int> vip1;
    std::vector<int> vip2;

    void fields(auto& field)
    {
        field("vip1", vip1);
        field("vip2", vip2);
    }
};

struct PointPack {
    int id = 0;
    Money priceInRuby = 0;
    double points = 0;

    void fields(auto& field)
    {
        field("ID", id);
        field("PRICE_IN_RUBY", priceInRuby);
        field("POINTS", points);
    }
};

/// The data of PURCHASE_ACCUMULATED_POINT.
struct PointPackPurchase {
    int id = 0;  ///< The pack's `ID`.

    void fields(auto& field) { field("id", id); }
};

/// The service's VIP rules.
struct VipAccount {
    double pointRatio = 0.0001;  ///< Points for each Ruby bought.
    double vipPlusBonus = 20;    ///< Percent.
    VipMilestones milestones;
    VipFeatures features;
    std::vector<PointPack> packs;
    base::Json others;

    void fields(auto& field)
    {
        field("pointRatio", pointRatio);
        field("vipPlusBonus", vipPlusBonus);
        field("milestones", milestones);
        field("features", features);
        field("packs", packs);
        field.unknown(others);
    }
};

}  // namespace protocol
