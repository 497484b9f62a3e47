/*
 * Builds two titled groups of menu rows, one under the other, each row a Line with an icon, a
 * button and perhaps a badge. A tap on the icon or the button emits Line::chosen, which the pane
 * turns into a call of choose(). There a row with a setting flips it in place and changes its
 * icon, while any other row is passed on through preferenceEvent, so the owner gets no event for
 * the switches.
 */
#include "views/home/Preference.h"

#include "core/Global.h"
#include "core/util/Sound.h"
#include "views/Controls.h"
#include "views/home/Pane.h"

#include <algorithm>

namespace views {
namespace {

using Util::MenuRow;

constexpr double linePitch = 41;
constexpr double iconInset = 5;
constexpr double badgeMargin = 4;
constexpr Size vipBadgeSize{24, 12};
constexpr Size newBadgeSize{20, 10};
constexpr StateColors rowLabel{COLOR::LIGHT_GRAY, COLOR::LIGHT_GRAY.withAlpha(0.5)};

/// The setting that a row switches; nullptr for a row that is no switch.
bool* settingOf(MenuRow row)
{
    // The pointer leads into the global settings, so writing through it changes them.
    switch (row) {
    case MenuRow::Sound: return &global().settings.sound;
    case MenuRow::Music: return &global().settings.music;
    default: return nullptr;
    }
}

bool isNewFeature(MenuRow row)
{
    // The badge is gone once the counter has reached the constant, as seen when the pane is built.
    return (row == MenuRow::FootballBetting || row == MenuRow::Following) &&
           global().cookies.timesNotificateVipFeature < Constants::TIMESNOTIFICATE_VIP_FEATURE;
}

}  // namespace

/// One row: its icon, its button and at most one badge.
class Preference::Line : public Group {
public:
    // The button fills the row from STANDARD_SIZE to the right edge and leaves the start to the
    // icon.
    Line(MenuRow row, const Rect& area)
        : Group(area.corner()), row(row),
          button_(add<Button>({.at = {(area.width + STANDARD_SIZE) / 2, area.height / 2},
                               .size = {area.width - STANDARD_SIZE, area.height - 1},
                               .text = Util::textOf(row),
                               .textColor = rowLabel,
                               .labelAlign = Align::Left,
                               .onRelease = [this] { chosen.emit(); }})),
          icon_(addImage(iconPath(), {STANDARD_SIZE, STANDARD_SIZE}, {iconInset, area.height / 2}, anchor::CenterLeft))
    {
        // The icon is no part of the button, so it has a tap handler of its own and must ask the
        // button whether the row is enabled.
        icon_.onTap([this] {
            if (button_.isEnabled())
                chosen.emit();
        });
        addBadge(area.size());
        addPaneSeparator(*this, {{}, area.size()});
    }

    // Must stay declared before icon_, because members are initialised in the order of declaration
    // and iconPath() reads it.
    const MenuRow row;
    Signal<> chosen;

    void showState() { icon_.setPath(iconPath()); }

    void setDisabled(bool disabled)
    {
        button_.setDisabled(disabled);
        icon_.setAlpha(disabled ? 0.5 : 1);
        if (badge_)
            badge_->setAlpha(disabled ? 0.3 : 1);
    }

private:
    [[nodiscard]] std::string iconPath() const
    {
        const bool* setting = settingOf(row);
        const auto icons = Util::getImageFromText(row);
        // Only a switch that is off gets the highlight picture.
        return setting && !*setting ? icons.highlight : icons.image;
    }

    void addBadge(Size size)
    {
        const double right = size.width - badgeMargin;
        if (row == MenuRow::KickGuest && global().user.vipAccount)
            badge_ =
                &addImage(getImagePath("icon_vip.png"), vipBadgeSize, {right, size.height / 2}, anchor::CenterRight);
        else if (isNewFeature(row))
            badge_ = &addImage(getImagePath("icon_newfeature.png"), newBadgeSize, {right - badgeMargin, badgeMargin},
                               anchor::TopRight);
    }

    Button& button_;
    Image& icon_;
    Image* badge_ = nullptr;
};

Preference::Preference(const Util::MenuGroup& upper, const Util::MenuGroup& lower, double width)
{
    addPaneGround(*this, width);

    // On a short screen the lines move closer together, so that the last is still whole.
    const auto lineCount = static_cast<double>(2 + upper.data.size() + lower.data.size());
    // With 5 and 4 rows and the two titles there are 11 lines, which need 451 at full pitch; a
    // screen 440 high gives each of them 40.
    Rect area{{}, {width, std::min(linePitch, HEIGHT / lineCount)}};

    for (const auto* group : {&upper, &lower}) {
        addPaneTitle(*this, group->title, area);
        area.y = area.bottom();
        for (const MenuRow row : group->data) {
            auto& line = add<Line>(row, area);
            line.chosen.listen(lifetime(), [this, &line] { choose(line); });
            lines_.push_back(&line);
            area.y = area.bottom();
        }
    }
}

void Preference::setDisabled(MenuRow row, bool disabled)
{
    // A row that is in neither group is ignored.
    if (const auto found = std::ranges::find(lines_, row, &Line::row); found != lines_.end())
        (*found)->setDisabled(disabled);
}

void Preference::choose(Line& line)
{
    bool* setting = settingOf(line.row);
    if (!setting) {
        preferenceEvent.emit(line.row);
        return;
    }

    *setting = !*setting;
    // Follows the flip, because the icon is picked from the setting's new value.
    line.showState();
    if (line.row == MenuRow::Music)
        Util::setMusic();
}

}  // namespace views
