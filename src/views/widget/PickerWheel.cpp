/*
 * Places equal drums side by side in the bottom five rows, with the two buttons just above, and
 * reports what the drums hold. Label i lies i rows down its strip, so the strip rests at minus i
 * rows to bring that label to the centre. `chosen_` changes only when a touch ends; the strip then
 * settles on it, and OK reads it from each drum in column order.
 */
#include "views/widget/PickerWheel.h"

#include "views/Controls.h"

#include <algorithm>
#include <cmath>

namespace views {
namespace {

constexpr double drumHeight = 5 * ROW_HEIGHT;
constexpr double labelMargins = 8;
constexpr auto settleTime = 150ms;

}  // namespace

/// One column. Its origin is its centre, where the chosen value rests.
class PickerWheel::Drum : public Group {
public:
    Drum(Column column, const Rect& area) : Group(area.center()), labels_(std::move(column.labels))
    {
        setClip(Rect::around({}, area.size()));
        addRect(area.size(), {}, palette::white);
        addRect({area.width, ROW_HEIGHT}, {}, COLOR::ORANGE.withAlpha(0.4));
        strip_ = &addGroup();
        for (double y = 0; const auto& label : labels_) {
            strip_->add<Label>(
                {.text = label, .at = {0, y}, .textColor = COLOR::BLACK, .shrinkTo = area.width - labelMargins});
            y += ROW_HEIGHT;
        }
        // Goes through the same clamp as a touch, so a start index past the end gives the last
        // label.
        chooseNearest(ROW_HEIGHT * static_cast<double>(column.startIndex));
        strip_->setY(restingY());

        touch.listen(lifetime(), [this](const Touch& step) {
            follow(step);
            return true;
        });
    }

    [[nodiscard]] std::string value() const { return labels_.empty() ? "" : labels_[chosen_]; }

private:
    [[nodiscard]] double restingY() const { return -ROW_HEIGHT * static_cast<double>(chosen_); }

    /// `y` is a place on the strip.
    void chooseNearest(double y)
    {
        // With no labels this is 0, which keeps the bounds of the clamp in order; `value` checks
        // for the empty list itself.
        const auto last = std::max<std::ptrdiff_t>(std::ssize(labels_) - 1, 0);
        chosen_ = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(std::lround(y / ROW_HEIGHT), 0, last));
    }

    void follow(const Touch& step)
    {
        settling_.cancel();
        // Counted from the resting place of the chosen row, so a touch that interrupts the
        // settling starts from the row it was heading for.
        strip_->setY(restingY() + step.travel().y);
        if (!step.finished())
            return;
        const bool isTap = std::abs(step.travel().y) <= engine::tapSlop;
        // A tap picks the row under the finger, a drag the row nearest the centre. From row 2, a
        // drag up by 1.3 rows leaves the strip at -3.3 rows, so row 3 is chosen.
        chooseNearest(isTap ? strip_->toLocal(step.position).y : -strip_->y());
        settling_ = engine::tween(*strip_, {.time = settleTime, .y = restingY(), .easing = Easing::OutQuad});
    }

    std::vector<std::string> labels_;
    std::size_t chosen_ = 0;
    Group* strip_ = nullptr;
    engine::Tween settling_;
};

PickerWheel::PickerWheel(std::vector<Column> columns)
{
    addDim(*this);
    // At least 1, so that an empty list of columns does not divide the width by zero.
    const auto count = static_cast<double>(std::max<std::size_t>(columns.size(), 1));
    Rect area{{0, HEIGHT - drumHeight}, {WIDTH / count, drumHeight}};
    addButtons(area.y);
    for (auto& column : columns) {
        drums_.push_back(&add<Drum>(std::move(column), area));
        area.x = area.right();
    }
}

void PickerWheel::addButtons(double bottom)
{
    const Size size{WIDTH / 2, ROW_HEIGHT};
    const double y = bottom - size.height / 2;
    add<Button>({.at = {WIDTH / 4, y},
                 .size = size,
                 .images = withHighlight("btn_grey"),
                 .text = MUI.CANCEL_BUTTON_LABEL,
                 .onRelease = [this] { pickerWheelEvent.emit({.type = Event::Type::Cancel}); }});
    add<Button>({.at = {3 * WIDTH / 4, y},
                 .size = size,
                 .images = withHighlight("btn_orange"),
                 .text = MUI.OK_BUTTON_LABEL,
                 .onRelease = [this] { reportValues(); }});
}

void PickerWheel::reportValues() const
{
    Event done{.type = Event::Type::Done};
    for (const Drum* drum : drums_)
        done.data.push_back(drum->value());
    pickerWheelEvent.emit(done);
}

}  // namespace views
