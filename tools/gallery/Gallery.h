#pragma once

#include "rig/Rig.h"

namespace gallery {

struct Entry;

/// The whole client at its first start, in one language and on one screen size, for an entry to bring into a state.
class Studio : public rig::Rig {
public:
    using Camera = std::function<void(Studio&, const std::string& state)>;

    Studio(const Options& options, Camera camera);

    /// Shows the camera the screen as it is; the picture is named by the entry and `state`.
    void shoot(const std::string& state = {});

    /// An entry that takes no picture gets one at its end, after animations have had half a second.
    void perform(const Entry& entry);

private:
    Camera camera_;
    bool hasShot_ = false;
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
