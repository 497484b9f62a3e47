#pragma once

#include "views/Kit.h"

namespace views {

class Button;
class TextField;

/// A text button that, once released, gives way to a field for a promotion code.
class PromotionCode : public Group {
public:
    /// `at` is the middle of the field.
    PromotionCode(Point at, double width);

    /// The typed code, if any. The field empties and hides, and the button shows again.
    [[nodiscard]] std::optional<std::string> take();

    /// For a list that opens over the field: the field hides while `shown` is false, unless it was hidden already.
    void setFieldShown(bool shown);

private:
    void reveal(bool revealed);

    Button& button_;
    Rectangle& frame_;
    TextField& field_;
    bool revealed_ = false;
};

}  // namespace views
