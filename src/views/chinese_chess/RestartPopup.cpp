/*
 * Builds the popup for a drawn game: two players one above the other, a picture at the right for
 * some reasons, and a close button that emits `popupEvent`.
 */
#include "views/chinese_chess/RestartPopup.h"

#include "views/Controls.h"
#include "views/InlineRow.h"
#include "views/chinese_chess/PopupParts.h"

namespace views::chess {
namespace {

using protocol::chess::RestartReason;

constexpr double panelHeight = 5 * ROW_HEIGHT;
constexpr Size pictureSize{120, 120};

void addPlayer(Group& parent, const Player& player, double middle)
{
    // The name ends where the picture would begin, and keeps that limit when no picture is shown.
    popup::addPlayer(parent, player, middle, WIDTH - popup::textLeft - pictureSize.width);
    popup::addRuby(parent.add<InlineRow>(Point{popup::textLeft, middle + popup::lineOffset}),
                   static_cast<double>(player.money.value_or(0)));
}

}  // namespace

RestartPopup::RestartPopup(const Table& table, RestartReason reason)
{
    const Rect panel = popup::addPanel(*this, panelHeight);
    const double middle = panel.center().y;
    // Other reasons have no picture here, and the popup then shows the players alone.
    if (reason == RestartReason::AgreedDraw || reason == RestartReason::DeclaredDraw) {
        addImage(popup::wordedPicture(reason == RestartReason::AgreedDraw ? "draw2" : "draw3"), pictureSize,
                 {WIDTH, middle}, anchor::CenterRight);
    }
    // The panel is five rows high, so each player's middle lies 1.25 rows from the centre, in the
    // middle of its half.
    addPlayer(*this, table.top, middle - panelHeight / 4);
    addPlayer(*this, table.bottom, middle + panelHeight / 4);
    popup::addButton(*this, panel, "btn_orange", MUI.CLOSE_BUTTON_LABEL, [this] { popupEvent.emit(); });
}

}  // namespace views::chess
