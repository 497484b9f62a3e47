#pragma once

#include "engine/Color.h"
#include "engine/DisplayObject.h"
#include "engine/Text.h"

#include <memory>
#include <string>

class QLineEdit;

namespace engine {

enum class InputType { Default, Number, Phone, Email };
enum class EditPhase { Began, Editing, Submitted, Ended };

/// One line of editable text with input methods, selection and paste, and no background of its own. It is a display
/// object like any other: it is covered, clipped, faded and removed with its group. Tab moves to the next field.
class TextField : public Box {
public:
    struct Options {
        Point at;  ///< The centre.
        Size size;
        std::string placeholder;
        Font font;
        Color color = palette::black;
        Color placeholderColor{0.45, 0.45, 0.45};
        InputType inputType = InputType::Default;
        bool isSecure = false;
        Align align = Align::Left;
    };

    explicit TextField(const Options& options);
    ~TextField() override;

    /// What the user does; `Submitted` is the return key, and leaves the keyboard with the field.
    base::Signal<EditPhase> userInput;

    [[nodiscard]] std::string text() const;

    /// Raises no `userInput`.
    void setText(const std::string& text);

    /// The text as it is drawn: dots for a secure entry, the placeholder for an empty one.
    [[nodiscard]] std::string shownText() const;

    void setPlaceholder(const std::string& placeholder);
    void setColor(Color color);
    void setSecure(bool secure);
    void setInputType(InputType type);

    /// Takes the keyboard. `Input::setKeyboardFocus(nullptr)` takes it away.
    void focus();
    [[nodiscard]] bool hasFocus() const;

    /// As the keyboard would.
    void type(const std::string& text);
    void pressBackspace();
    void pressReturn();

    /// For the engine's own use: lets `action` work on the editor, and reports what it changed.
    void edit(const std::function<void(QLineEdit&)>& action);
    [[nodiscard]] const QLineEdit& editor() const { return *editor_; }
    [[nodiscard]] Rect cursorOnStage() const;
    void focusNext(bool backwards);

private:
    friend class Input;

    void focusChanged(bool focused);
    bool follow(const Touch& touch);
    void paint(QPainter& painter) const override;

    std::unique_ptr<QLineEdit> editor_;
};

}  // namespace engine
