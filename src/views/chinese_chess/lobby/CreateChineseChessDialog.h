#pragma once

#include "protocol/GameSettings.h"
#include "protocol/chess/Lobby.h"
#include "views/Dialog.h"

namespace views {
class ChoiceBox;
class Combobox;
class PasswordSwitch;
}  // namespace views

namespace views::chess {

/// Where a host sets the terms of a new table. It opens on the stake, the time and the mode of the last one created.
class CreateChineseChessDialog : public Dialog {
public:
    explicit CreateChineseChessDialog(const protocol::GameSettings& settings);

    /// The terms, without the room kind; nothing for a cancel.
    Signal<std::optional<protocol::chess::CreateTable>> dialogEvent;

private:
    [[nodiscard]] Point addRow(int number, const std::string& caption);
    void addModes(Point at);
    void addStepLimit(Point at);
    void addButtons();
    void addBoxes(int maxSetNumber);

    [[nodiscard]] std::optional<protocol::Money> stake() const;
    void stakeChosen();
    void gamesChosen();
    void setMode(bool isMystery);
    void create();

    std::vector<protocol::Money> stakes_;
    std::vector<std::chrono::seconds> times_;
    bool isMystery_ = true;
    bool limitsSteps_ = true;

    Rect panel_;
    Combobox* comboboxBet_ = nullptr;
    Combobox* comboboxTime_ = nullptr;
    Combobox* comboboxNewGameRound_ = nullptr;
    ChoiceBox* mysteryBox_ = nullptr;
    ChoiceBox* normalBox_ = nullptr;
    PasswordSwitch* btnPassword_ = nullptr;
    Group* buttons_ = nullptr;
};

}  // namespace views::chess
