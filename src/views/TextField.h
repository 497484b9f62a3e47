#pragma once

#include "engine/TextField.h"
#include "views/Kit.h"

namespace views {

using engine::EditPhase;
using engine::InputType;

/// A one-line field of the standard height, for a light ground. Its text is grey until the user edits it, then black.
class TextField : public engine::TextField {
public:
    struct Options {
        std::string placeholder;
        Point at;  ///< The centre.
        double width = 0;
        bool isSecure = false;
        InputType inputType = InputType::Default;
        Align align = Align::Left;
    };

    explicit TextField(const Options& options);
};

/// Adds a field on a white frame as wide as `options.width`. The two are siblings in `parent`.
TextField& addFramedField(Group& parent, TextField::Options options, double frameHeight = STANDARD_SIZE);

/// Takes the keyboard from whichever field has it.
void hideKeyboard();

}  // namespace views
