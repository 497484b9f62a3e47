#pragma once

#include "views/Kit.h"

namespace views {

/// A box that makes up a table's password when it is tapped, and drops it when it is tapped again.
class PasswordSwitch : public Group {
public:
    PasswordSwitch(Point center, Size size);

    [[nodiscard]] const std::optional<std::string>& password() const { return password_; }

private:
    void toggle();
    void createPassword();

    Size size_;
    Group* content_ = nullptr;
    std::optional<std::string> password_;
};

}  // namespace views
