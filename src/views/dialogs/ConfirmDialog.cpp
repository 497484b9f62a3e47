/*
 * Draws a panel as wide as the screen, with the message above a row of two buttons, and reports
 * which was released. Neither button closes the dialog, so that is left to whoever listens.
 */
#include "views/dialogs/ConfirmDialog.h"

#include "views/Controls.h"
#include "views/dialogs/LabelColors.h"

namespace views {
namespace {

constexpr double panelHeight = 3 * ROW_HEIGHT;
constexpr double margin = 15;
constexpr Color panelColor{0.9, 0.9, 0.9};

}  // namespace

ConfirmDialog::ConfirmDialog(std::string message)
{
    const Rect panel = Rect::around(screenCenter(), {WIDTH, panelHeight});
    addDim(*this);
    addRect(panel.size(), panel.center(), panelColor);

    const Size buttonSize{WIDTH / 2, ROW_HEIGHT};
    const double buttonY = panel.bottom() - ROW_HEIGHT / 2;
    // The panel starts at the screen's left edge, so a quarter and three quarters of WIDTH are the
    // middles of its halves.
    add<Button>({.at = {WIDTH / 4, buttonY},
                 .size = buttonSize,
                 .images = withHighlight("btn_grey"),
                 .text = MUI.CANCEL_BUTTON_LABEL,
                 .textColor = lightGreyLabel,
                 .onRelease = [this] { dialogEvent.emit(Event::Cancel); }});
    add<Button>({.at = {3 * WIDTH / 4, buttonY},
                 .size = buttonSize,
                 .images = withHighlight("btn_orange"),
                 .text = MUI.OK_BUTTON_LABEL,
                 .textColor = darkGreyLabel,
                 .onRelease = [this] { dialogEvent.emit(Event::Submit); }});

    // The message may use what the top margin and the button row leave. With a ROW_HEIGHT of 40
    // that is 120 - 15 - 40 = 65 high.
    const Size room{WIDTH - 2 * margin, panelHeight - margin - ROW_HEIGHT};
    auto& text = add<Text>({.text = std::move(message),
                            .at = panel.corner() + Point{margin, margin},
                            .color = COLOR::DARK_GRAY,
                            .anchor = anchor::TopLeft,
                            .box = {room.width, 0}});
    // Without this a long message would run down over the buttons.
    text.shrinkToFit(room);
}

}  // namespace views
