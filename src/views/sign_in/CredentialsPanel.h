#pragma once

#include "views/Kit.h"

namespace views {

class TextField;

/// A name and a password, exactly as typed.
struct Credentials {
    std::string username;
    std::string password;
};

/// What the sign-in and the registration panel both begin with: the game's name, the Facebook button, and a box with
/// a row for the user name and one for the password. Its origin is the middle of the game's name.
class CredentialsPanel : public Group {
public:
    Signal<> facebookChosen;

protected:
    static constexpr Size rowSize{280, 40};
    static constexpr double cornerRadius = 5;
    static constexpr Rect box{{-rowSize.width / 2, 112}, {rowSize.width, 2 * rowSize.height}};
    static constexpr double submitY = box.y + box.height + 36;
    static constexpr double linkY = submitY + 42;

    CredentialsPanel();

    // Both put the keyboard away before they run their action.
    void addSubmitButton(std::string text, Color color, std::function<void()> action);
    void addLink(std::string text, Align side, std::function<void()> action);

    [[nodiscard]] Credentials typed() const;
    [[nodiscard]] TextField& nameField() const { return *nameField_; }
    [[nodiscard]] TextField& passwordField() const { return *passwordField_; }

private:
    void addFacebookButton();
    void addBox();
    TextField& addRow(double y, std::string_view icon, std::string placeholder, bool isSecure);

    TextField* nameField_ = nullptr;
    TextField* passwordField_ = nullptr;
};

}  // namespace views
