#pragma once

#include <string>

namespace views {

/// What a popup for typing reports.
struct PopupEvent {
    enum class Type { Enter, Cancel };

    Type type;
    std::string text;  ///< With `Enter`; never empty or only blanks.
};

}  // namespace views
