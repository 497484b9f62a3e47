#pragma once

#include "core/util/Menus.h"
#include "views/Kit.h"

namespace views {

/// The settings pane at the right of a screen, and the menu of a game room: two titled groups of rows.
/// Its origin is the pane's top-left corner. It is built in the language of the moment; to change it, build another.
class Preference : public Group {
public:
    Preference(const Util::MenuGroup& upper, const Util::MenuGroup& lower,
               double width = Constants::MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT);

    /// A row was chosen. Never Sound or Music: the panel switches those itself.
    Signal<Util::MenuRow> preferenceEvent;

    /// Does nothing when the panel has no such row.
    void setDisabled(Util::MenuRow row, bool disabled);

private:
    class Line;

    void choose(Line& line);

    std::vector<Line*> lines_;
};

}  // namespace views
