#pragma once

#include "protocol/GameSettings.h"
#include "protocol/caro/Lobby.h"
#include "views/Dialog.h"

namespace views {
class Combobox;
class PasswordSwitch;
}  // namespace views

namespace views::caro {

/// Where a host sets the stake, the time and perhaps a password of a new Caro table.
class CreateGomokuDialog : public Dialog {
public:
    /// Without settings, the lists that every game has at first.
    explicit CreateGomokuDialog(const std::optional<protocol::GameSettings>& settings);

    /// The terms; nothing for a cancel.
    Signal<std::optional<protocol::caro::CreateMatch>> dialogEvent;

private:
    [[nodiscard]] Point addRow(int number, const std::string& caption);
    void addBoxes();
    void addButtons();
    void create();

    std::vector<protocol::Money> stakes_;
    std::vector<std::chrono::seconds> times_;
    Rect panel_;
    Combobox* bet_ = nullptr;
    Combobox* time_ = nullptr;
    PasswordSwitch* password_ = nullptr;
};

}  // namespace views::caro
