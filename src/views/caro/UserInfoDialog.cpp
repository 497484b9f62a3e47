/*
 * Turns the player's status and role into a list of choices, draws one row for each and reports a
 * tapped row as an event with the player's name. The constructor settles the choices before it
 * builds the list, because their count gives the list its height. Drawing and tapping both look a
 * row's index up in that same vector, so its order must not change while the dialog lives. The
 * dialog carries out nothing itself and does not close on a tap: both are up to whoever listens.
 */
#include "views/caro/UserInfoDialog.h"

#include "core/util/GameRules.h"
#include "views/Controls.h"
#include "views/widget/Lists.h"

namespace views::caro {
namespace {

using Type = UserInfoDialog::Event::Type;

constexpr double panelWidth = 200;
constexpr double rowHeight = 40;
constexpr double iconX = 22;
constexpr double textX = 44;
constexpr Color boxColor{0.92, 0.92, 0.92};

struct Choice {
    Type type;
    const char* icon;
    std::string text;
};

/// The kick's text leads up to a name, which the title shows already.
std::string withoutColon(std::string text)
{
    // The ends are tried in this order, so "Kick: " loses its space, then its colon, and becomes
    // "Kick". Cutting by the size of the end, not by one, removes the wide colon whole, as it
    // takes several bytes in UTF-8.
    for (const std::string_view end : {" ", ":", "\uFF1A"}) {
        while (text.ends_with(end))
            text.resize(text.size() - end.size());
    }
    return text;
}

Choice choiceOf(Type type)
{
    // Without a default label, a compiler can warn when a new type has no case. Unfollow leaves
    // the switch so that the function returns a value on every path.
    switch (type) {
    case Type::KickOut: return {type, "icon_kickout.png", withoutColon(MUI.KICK_LABEL)};
    case Type::Follow: return {type, "icon_follow.png", MUI.PROFILE__NUMBER_FOLLOW_BUTTON};
    case Type::Unfollow: break;
    }
    return {Type::Unfollow, "icon_unfollow.png", MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON};
}

}  // namespace

UserInfoDialog::UserInfoDialog(Options options) : user_(std::move(options))
{
    // The kick comes first and needs both conditions. With it the list has three rows and is 120
    // high, without it two rows and 80.
    if (user_.isOpponent && !Util::getDisableValueFromStatusForKickBtn(user_.status))
        choices_.push_back(Type::KickOut);
    choices_.push_back(Type::Follow);
    choices_.push_back(Type::Unfollow);

    // The given point is the middle of the top edge, so the panel reaches 100 to either side of it
    // and grows downwards.
    const Rect title{{user_.at.x - panelWidth / 2, user_.at.y}, {panelWidth, ACTION_BAR_HEIGHT}};
    addRect(title.size(), title.center(), palette::panel).setStroke(palette::hairline);
    add<Label>({.text = user_.username, .at = title.center(), .width = panelWidth - 10, .bold = true});

    const Size rows{panelWidth, rowHeight * static_cast<double>(choices_.size())};
    auto& list = add<ListView>({.at = {title.x, title.bottom()},
                                .size = rows,
                                .background = boxColor,
                                .isLocked = true,
                                .onRowRender = [this](const Row& row) { drawRow(row); }});
    setRows(list, choices_.size(),
            {.height = rowHeight, .color = {palette::white, COLOR::ORANGE}, .lineColor = boxColor});
    onRowTap(list, [this](std::size_t index) { dialogEvent.emit({choices_.at(index), user_.username}); });

    // Over the board, a touch on the title would otherwise drag it or place a stone.
    blockTouches();
}

void UserInfoDialog::drawRow(const Row& row) const
{
    // Asked for anew at each drawing, so the row shows the texts that MUI holds at that moment.
    const Choice choice = choiceOf(choices_.at(row.index));
    const double y = row.size.height / 2;
    row.group.addImage(getImagePath(choice.icon), {STANDARD_SIZE, STANDARD_SIZE}, {iconX, y});
    row.group.add<Label>({.text = choice.text,
                          .at = {textX, y},
                          .textColor = COLOR::DARK_GRAY,
                          .textAlign = Align::Left,
                          .shrinkTo = row.size.width - textX - 6});
}

}  // namespace views::caro
