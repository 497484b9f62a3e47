#include "views/dialogs/ResultPopupHistory.h"

#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Controls.h"

namespace views {
namespace {

constexpr double panelHeight = 5 * ROW_HEIGHT;
constexpr Color panelColor{206, 206, 206};
constexpr Color winnerColor{229, 229, 229};
constexpr Size avatarSize{45, 45};
constexpr Size resultSize{117, 49};

std::string resultPicture(const ResultPopupHistory::PlayerStats& player)
{
    if (!player.isWinner)
        return Util::getReasonImageLose(player.loseReason);
    return core::currentLanguage() == core::Language::English ? "win_en.png" : "win.png";
}

void addText(Group& row, std::string text, Point at, Align align, double width = 0)
{
    row.add<Label>({.text = std::move(text), .at = at, .width = width, .textColor = COLOR::BLACK, .textAlign = align});
}

}  // namespace

ResultPopupHistory::ResultPopupHistory()
{
    addDim(*this);
    addRect({WIDTH, panelHeight}, screenCenter(), panelColor);
    add<Button>({.at = screenCenter() + Point{0, (panelHeight + ROW_HEIGHT) / 2},
                 .size = {WIDTH, ROW_HEIGHT},
                 .images = withHighlight("btn_orange"),
                 .text = MUI.CLOSE_BUTTON_LABEL,
                 .onRelease = [this] { popupEvent.emit(); }});
}

void ResultPopupHistory::showPlayerStats(const PlayerStats& player)
{
    auto& row = addGroup({0, player.at.y});
    if (player.isWinner)
        row.addRect({WIDTH, panelHeight / 2}, {WIDTH / 2, 0}, winnerColor);

    const Rect result = Rect::around({WIDTH - resultSize.width / 2 + 5, 0}, resultSize);
    if (const auto picture = resultPicture(player); !picture.empty())
        row.addImage(getImagePath(picture), resultSize, result.center());
    if (player.isWinner && player.gain > 0)
        addText(row, "+" + Util::toNumberWithSymol(player.gain), result.center() + Point{30, -25}, Align::Right);

    const Rect avatar = Rect::around({player.at.x - 20, 0}, avatarSize);
    row.add<Avatar>({.id = player.avatar, .at = avatar.center(), .size = avatarSize, .noTouch = true});
    const double nameX = avatar.right() + 10;
    addText(row, player.username, {nameX, -10}, Align::Left, result.x - nameX);

    const Rect ruby = Rect::around({avatar.right() + 15, 11}, {STANDARD_SIZE, STANDARD_SIZE});
    row.addImage(getImagePath("icon_ruby.png"), ruby.size(), ruby.center());
    addText(row, Util::toNumberWithSymol(player.money), {ruby.right() - 4, 10}, Align::Left);
}

}  // namespace views
