#pragma once

#include "rig/Rig.h"

namespace gallery {

/// The whole client at its first start, in one language and on one screen size, for an entry to bring into a state.
class Studio : public rig::Rig {
public:
    struct Shot {
        std::string state;
        std::string png;
        std::vector<std::string> flaws;
    };

    explicit Studio(const Options& options);

    /// Takes a picture of the screen as it is, named by the entry and `state`. An entry that takes none gets one at its
    /// end, after animations have had half a second.
    void shoot(const std::string& state = {});

    [[nodiscard]] const std::vector<Shot>& shots() const { return shots_; }

private:
    std::vector<Shot> shots_;
};

struct Entry {
    std::string name;  ///< The feature and the thing, fit for a file's name: "shop-cards".
    std::function<void(Studio&)> pose;
};

/// Each file of entries/ defines one of these at namespace scope, which adds its entries to the gallery.
struct Entries {
    Entries(std::initializer_list<Entry> entries);

    [[nodiscard]] static std::vector<Entry>& all();
};

}  // namespace gallery
