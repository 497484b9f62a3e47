/*
 * Shows the results of a finished game as one row for each player on a panel with a close button.
 * The constructor makes only the panel and the button; each call of showPlayerStats() then adds a
 * row. Within a row, heights count from its middle while horizontal positions are those of the
 * screen.
 */
#include "views/dialogs/ResultPopupHistory.h"

#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/chinese_chess/PopupParts.h"

namespace views {
namespace {

namespace popup = chess::popup;

using PlayerStats = ResultPopupHistory::PlayerStats;

constexpr double panelHeight = 5 * ROW_HEIGHT;
constexpr Color winnerColor{229, 229, 229};

constexpr double resultOverhang = 5;  // Beyond the right edge of the screen.
constexpr Point gainOffset{30, -25};  // From the middle of the result.

constexpr Size avatarSize{45, 45};
constexpr double avatarShift = 20;
constexpr Point nameOffset{10, -10};  // From the middle of the avatar's right edge, like the next two.
constexpr Point rubyOffset{15, 11};
constexpr Point moneyOffset{26, 10};

Rect resultArea()
{
    // The right edge lies 5 beyond the screen. With a WIDTH of 320 and a picture 100 wide, the
    // middle is at 275 and the edge at 325.
    return Rect::around({WIDTH - popup::resultSize.width / 2 + resultOverhang, 0}, popup::resultSize);
}

void addText(Group& row, std::string text, Point at, Align align, double width = 0)
{
    row.add<Label>({.text = std::move(text), .at = at, .width = width, .textColor = COLOR::BLACK, .textAlign = align});
}

void addResult(Group& row, const PlayerStats& player)
{
    const Point center = resultArea().center();
    popup::addResultPicture(row, player.isWinner, player.loseReason, center);
    // A loser, or a winner who gained nothing, gets the picture without an amount.
    if (player.isWinner && player.gain > 0)
        addText(row, "+" + Util::toNumberWithSymol(player.gain), center + gainOffset, Align::Right);
}

void addPlayer(Group& row, const PlayerStats& player)
{
    const Rect avatar = Rect::around({player.at.x - avatarShift, 0}, avatarSize);
    row.add<Avatar>({.id = player.avatar, .at = avatar.center(), .size = avatarSize, .noTouch = true});

    const Point edge{avatar.right(), 0};
    const Point nameAt = edge + nameOffset;
    // The name may reach only as far as the result picture. If it starts at 82.5 and the picture
    // at 225, it has 142.5.
    addText(row, player.username, nameAt, Align::Left, resultArea().x - nameAt.x);
    row.addImage(getImagePath("icon_ruby.png"), {STANDARD_SIZE, STANDARD_SIZE}, edge + rubyOffset);
    addText(row, Util::toNumberWithSymol(player.money), edge + moneyOffset, Align::Left);
}

}  // namespace

ResultPopupHistory::ResultPopupHistory()
{
    const Rect panel = popup::addPanel(*this, panelHeight);
    popup::addButton(*this, panel, "btn_orange", MUI.CLOSE_BUTTON_LABEL, [this] { popupEvent.emit(); });
}

void ResultPopupHistory::showPlayerStats(const PlayerStats& player)
{
    // The group takes over the player's height, so the parts of the row are placed around 0.
    auto& row = addGroup({0, player.at.y});
    // The winner's ground is added first, to lie under the row's other parts.
    if (player.isWinner)
        row.addRect({WIDTH, panelHeight / 2}, {WIDTH / 2, 0}, winnerColor);
    addResult(row, player);
    addPlayer(row, player);
}

}  // namespace views
