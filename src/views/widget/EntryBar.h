#pragma once

#include "views/TextField.h"

namespace views {

/// The strip along the top of a popup: a back arrow, a text field and an enter button. It takes every touch.
class EntryBar : public Group {
public:
    struct Options {
        std::string placeholder;
        InputType inputType = InputType::Default;
        bool isSecure = false;
        double buttonInset = STANDARD_SIZE / 2;  ///< From each edge of the screen to the centre of its button.
        std::function<void()> onBack;
        std::function<void()> onEnter;  ///< The button, not the return key.
    };

    explicit EntryBar(Options options);

    [[nodiscard]] TextField& field() const { return *field_; }

    /// Takes the keyboard away, empties the field and returns what it held, unless that was only blanks.
    [[nodiscard]] std::optional<std::string> takeText();

private:
    TextField* field_ = nullptr;
};

}  // namespace views
