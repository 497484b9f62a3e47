#pragma once

#include "views/Combobox.h"

namespace views {

/// The comboboxes of one dialog, of which at most one is open. While one is, a touch anywhere but on it or on a box
/// above it only closes it. Add this after the dialog's other controls.
class Dropdowns : public Group {
public:
    static constexpr Color boxColor = Color::hex(0x3A3433);

    struct Icon {
        std::string name;
        double side = 28;
    };

    Dropdowns();

    /// Adds a box below the others. It shows a choice before `onChoice` hears of it.
    Combobox& addBox(Combobox::Options options, const Icon& icon, std::function<void()> onChoice = {});

private:
    void arrange(const Combobox* open);

    Rectangle& veil_;
    std::vector<Combobox*> boxes_;  ///< From the bottom up.
};

}  // namespace views
