#pragma once

#include "views/Dialog.h"

#include <vector>

namespace views {

/// Wheels of values along the bottom of a dimmed screen, under a Cancel and an OK button. A wheel is turned by dragging
/// it, or by a tap on one of its values.
class PickerWheel : public Dialog {
public:
    struct Column {
        std::vector<std::string> labels;
        std::size_t startIndex = 0;
    };

    struct Event {
        enum class Type { Cancel, Done };

        Type type;
        std::vector<std::string> data;  ///< With `Done`: the value of each column, "" for one that has none.
    };

    explicit PickerWheel(std::vector<Column> columns);

    Signal<Event> pickerWheelEvent;

private:
    class Drum;

    void addButtons(double bottom);
    void reportValues() const;

    std::vector<const Drum*> drums_;
};

}  // namespace views
