/*
 * Draws alerts and a busy indicator over a darkened screen that holds back touches. An alert is
 * laid out from top to bottom: bottom_ marks where the next part begins, and the frame gets its
 * size once the last part is in place. Each button hands its number to the callback given to show.
 * Alerts and the indicator share one layer, which holds at most one indicator from here, kept in
 * indicator_.
 */
#include "engine/Alerts.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Stage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double panelWidth = 270;
constexpr double panelRadius = 12;
constexpr double margin = 16;
constexpr double innerWidth = panelWidth - 2 * margin;
constexpr double gap = 8;
constexpr double buttonHeight = 34;
constexpr double tallestMessage = 250;
constexpr double smallestMessageType = 9;
constexpr Font titleFont{16, true};
constexpr Font buttonFont{13, true};

/// Covers the screen, takes every touch, and has its origin in the middle.
class Veil : public Group {
public:
    explicit Veil(double darkness) : Group(runtime().stage().screen().center())
    {
        addRect(runtime().stage().screen().size(), {}, palette::black.withAlpha(darkness));
        blockTouches();
    }
};

class AlertView : public Veil {
public:
    AlertView(const AlertOptions& options, base::Callback<int> onAnswer)
        : Veil(0.55), panel_(addGroup()), onAnswer_(std::move(onAnswer))
    {
        // Still without a size, since that depends on the texts and buttons added below.
        auto& frame = panel_.addRect({}, {}, palette::panel, anchor::TopCenter);
        frame.setGradient(palette::lacquerLight, palette::lacquer);
        frame.setStroke(palette::gold.withAlpha(0.45));
        frame.setCornerRadius(panelRadius);

        addParagraph(options.title, titleFont, palette::gold);
        addParagraph(options.message, {}, palette::ivory);
        bottom_ += gap / 2;
        addButtons(options.buttons);

        // Every part leaves a gap beneath it; behind the last one the margin takes its place.
        frame.setSize({panelWidth, bottom_ + margin - gap});
        // The frame hangs down from the panel's origin, so moving up by half its height centres it
        // on the screen.
        panel_.setY(-frame.height() / 2);
    }

private:
    void addParagraph(const std::string& text, Font font, Color color)
    {
        // An empty title or message takes no room, not even a gap.
        if (text.empty())
            return;
        Text::Options options{text, {0, bottom_}, font, color, anchor::TopCenter, {innerWidth, 0}, Align::Center};
        // This trial is never added to the panel. It serves to find a font size at which the text
        // keeps within the tallest height, though no smaller than the smallest type. The text that
        // is shown takes over that font, and its box is capped in case even the smallest type is
        // too tall.
        Text trial(options);
        trial.shrinkToFit({0, tallestMessage}, smallestMessageType);
        options.font = trial.font();
        options.box.height = std::min(trial.height(), tallestMessage);
        bottom_ += panel_.add<Text>(options).height() + gap;
    }

    /// Side by side where the labels leave room for it, otherwise one under the other. The main one is golden.
    void addButtons(const AlertButtons& buttons)
    {
        const auto& labels = buttons.labels;
        const auto count = static_cast<int>(labels.size());
        // Two buttons get (238 - 8) / 2 = 115 each, and their labels may then be up to 115 - 16 =
        // 99 wide. The max keeps the divisor from being 0 when there are no buttons.
        const double shared = (innerWidth - gap * (count - 1)) / std::max(count, 1);
        // A single label that is too wide puts all the buttons under one another.
        const bool inOneRow = std::ranges::all_of(
            labels, [&](const std::string& label) { return textWidth(label, buttonFont) <= shared - 2 * gap; });

        for (int index = 0; const auto& label : labels) {
            // Spreads the row evenly around the middle: two buttons stand at -0.5 and 0.5 times
            // 123, so at -61.5 and 61.5.
            const double x = inOneRow ? (index - (count - 1) / 2.0) * (shared + gap) : 0;
            // The index goes up here. The position above needs it from 0, while the main button
            // and the answer count from 1, so this line must stay between them.
            const bool isLast = ++index == count;
            const bool isMain = index == buttons.main;
            const Color ink = isMain ? palette::lacquer : palette::ivory;
            panel_.add<Button>({.at = {x, bottom_ + buttonHeight / 2},
                                .size = {inOneRow ? shared : innerWidth, buttonHeight},
                                .fill = isMain ? StateColors{palette::gold, palette::amber}
                                               : StateColors{palette::white.withAlpha(0.06), palette::hairline},
                                .stroke = {palette::hairline, palette::hairline},
                                .strokeWidth = 1,
                                .cornerRadius = 6,
                                .label = label,
                                .font = buttonFont,
                                .labelColor = {ink, ink},
                                .onRelease = [this, index] { answer(index); }});
            // In a row only the last button moves bottom_ on, so all stand at the same height; in
            // a column each one does.
            if (!inOneRow || isLast)
                bottom_ += buttonHeight + gap;
        }
    }

    void answer(int button)
    {
        removeSelf();
        onAnswer_(button);
    }

    Group& panel_;
    base::Callback<int> onAnswer_;
    double bottom_ = margin;
};

class ActivityIndicator : public Veil {
public:
    ActivityIndicator() : Veil(0.3)
    {
        constexpr int spokeCount = 12;
        constexpr double spokeAngle = 360.0 / spokeCount;
        addRect({72, 72}, {}, palette::lacquer.withAlpha(0.9)).setCornerRadius(panelRadius);

        auto& spokes = addGroup();
        for (int index = 1; index <= spokeCount; ++index) {
            // The anchor lies outside the spoke, so the rotation swings it around the common
            // middle instead of turning it in place. The opacity rises from 1/12 at the first
            // spoke to 1 at the last.
            auto& spoke = spokes.addRect({3, 9}, {}, palette::gold.withAlpha(1.0 * index / spokeCount), {0.5, 2});
            spoke.setCornerRadius(1.5);
            spoke.setRotation(index * spokeAngle);
        }
        // Each step turns by exactly one spoke, 30 degrees, so the bright end seems to jump from
        // spoke to spoke. Twelve steps of 66 ms make a full turn in about 0.8 seconds.
        turn_.every(66ms, [&spokes] { spokes.setRotation(spokes.rotation() + spokeAngle); });
    }

private:
    Timer turn_;
};

}  // namespace

DisplayObject& Alerts::show(const AlertOptions& options, base::Callback<int> onAnswer)
{
    // The veil holds back touches but not typing, so a field that has the keyboard must lose it.
    runtime().input().setKeyboardFocus(nullptr);
    return layer_.add<AlertView>(options, std::move(onAnswer));
}

void Alerts::setActivityIndicator(bool shown)
{
    // Calls are not counted: a second true adds nothing, and one false removes the indicator
    // however often it was asked for.
    if (!shown) {
        indicator_.remove();
    } else if (!indicator_) {
        indicator_ = layer_.add<ActivityIndicator>();
        indicator_->toBack();  // An alert must stay within reach.
    }
}

}  // namespace engine
