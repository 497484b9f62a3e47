#pragma once

#include "views/Kit.h"

namespace views {

class Button;
class Label;

struct ComboboxEvent {
    enum class Type {
        TapOnComBoBox,  ///< The user opened or closed the list.
        ChangeValue,    ///< The user chose a row, perhaps the current one, and the list has closed.
    };

    Type type;
    bool isShowing;
    std::size_t previousIndex;
    std::size_t currentIndex;
    std::string currentValue;
};

/// A drop-down chooser. Indexes count from 0. It reports a choice without showing it: the owner accepts it with
/// `setDefaultValueIndex`. The list opens inside this group, so add a combobox after whatever its list must cover.
/// A list that would run past the bottom of the screen ends there and scrolls. It sees no touch outside itself.
class Combobox : public Group {
public:
    struct Options {
        std::vector<std::string> values;
        std::size_t currentIndex = 0;
        std::optional<std::string> currentValue;  ///< What the box shows at first; by default the current value.
        Point at;                                 ///< The centre of the area.
        double width = 0;
        std::optional<double> areaHeight;  ///< The box sits at the top of the area, which is by default one row high.
        double rowHeight = ROW_HEIGHT;
        double fontSize = FONT_SIZE;
        std::optional<double> arrowWidth;      ///< By default 30% of the width.
        std::optional<Color> backgroundColor;  ///< Under white text; by default the text is black on white.
        Align rowAlign = Align::Center;        ///< Left starts the texts 80 points into their rows.
    };

    explicit Combobox(Options options);

    Signal<ComboboxEvent> comBoBoxEvent;

    /// Calls `action` with the index of each row that is chosen, for as long as the combobox lives.
    void onChangeValue(std::function<void(std::size_t index)> action);

    /// Shows that value and makes it current.
    void setDefaultValueIndex(std::size_t index);

    /// Shows a text and leaves the current value alone.
    void setValueCombobox(std::string text);

    /// Shows a text that is none of the values; `getDefaultValue` is true until a row is chosen.
    void setDefaultValue(std::string text);
    [[nodiscard]] bool getDefaultValue() const { return isDefaultValue_; }

    /// "" for an index outside the list.
    [[nodiscard]] std::string getValue(std::size_t index) const;
    [[nodiscard]] std::string getCurrentValue() const { return getValue(currentIndex_); }
    [[nodiscard]] std::size_t getCurrentIndex() const { return currentIndex_; }
    [[nodiscard]] std::size_t getPreviousIndex() const { return previousIndex_; }

    /// Raises no event.
    void closeCombobox() { list_.remove(); }
    [[nodiscard]] bool isShowingCombobox() const { return static_cast<bool>(list_); }

    /// A locked combobox ignores taps, also on a list that is open.
    void setClockCombobox(bool locked) { isLocked_ = locked; }
    [[nodiscard]] bool isClock() const { return isLocked_; }

    /// Without its arrow it ignores taps too.
    void setVisibleArrow(bool visible);

    /// Widens the list to the left, from its next opening.
    void setWidthTableView(double extra) { extraListWidth_ = extra; }

    /// Puts a picture at the left of the box, and the text right after it.
    void setIconAndTextAlignLeft(std::string path, double side);

    /// Puts a second text after the box's present one, in place of the last such text.
    void addMoreValueForCombobox(std::string text, Color color);

private:
    [[nodiscard]] Rect box() const;
    [[nodiscard]] Color textColor() const;
    [[nodiscard]] bool takesTaps() const;
    void drawBox();
    void toggleList();
    void openList();
    void choose(std::size_t index);
    void report(ComboboxEvent::Type type);

    Options options_;
    std::size_t currentIndex_;
    std::size_t previousIndex_;
    double extraListWidth_ = 0;
    bool isDefaultValue_ = false;
    bool isLocked_ = false;
    Label* text_ = nullptr;
    Button* arrow_ = nullptr;
    Handle<Image> icon_;
    Handle<Label> moreText_;
    Handle<Group> list_;
};

}  // namespace views
