#pragma once

#include "views/Button.h"

namespace views {

/// A toggle that keeps its state: each release flips it, and it shows its `over` picture while it is selected.
class SelectableButton : public ToggleButton {
public:
    explicit SelectableButton(const Options& options);

    /// Each change, by the user or from code; true when the button became selected.
    Signal<bool> buttonEvent;

    [[nodiscard]] bool isSelected() const { return isSelected_; }
    void setSelected(bool selected);
    void reset() { setSelected(false); }

private:
    ButtonImages images_;
    bool isSelected_ = false;
};

/// Buttons of which one at most is selected. The user selects another, but cannot release the selected one.
class RadioButtons : public Group {
public:
    /// `onSelected` runs once the others are released.
    SelectableButton& addChoice(const Button::Options& options, std::function<void()> onSelected);

    /// Counts from 0, in the order of adding.
    void select(std::size_t index) { buttons_.at(index)->setSelected(true); }

private:
    std::vector<SelectableButton*> buttons_;
};

}  // namespace views
