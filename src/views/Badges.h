#pragma once

#include "views/Kit.h"

namespace views {

/// The picture of a level. A level outside 1 to 40 gets the nearest.
class LevelBadge : public Image {
public:
    struct Options {
        std::optional<int> level;
        Point at;
        Size size{14, 10};
        Anchor anchor = anchor::Center;
    };

    explicit LevelBadge(const Options& options);

    void setLevel(std::optional<int> level);
};

/// The mark of a VIP or a VIP+ account. It is hidden for any other account type.
class VipBadge : public Image {
public:
    struct Options {
        std::optional<int> type;  ///< GAME_DATA.REGULAR, VIP1 or VIP2.
        Point at;
        Size size{19.2, 9.6};
        Anchor anchor = anchor::Center;
    };

    explicit VipBadge(const Options& options);

    void setType(std::optional<int> type);
};

}  // namespace views
