/*
 * Builds a full-width panel in the middle of a dimmed screen, with a question above a row of three
 * buttons. Each button only emits its event through dialogEvent; the dialog does not close itself.
 */
#include "views/caro/RestartConfirmDialog.h"

#include "views/Controls.h"
#include "views/dialogs/LabelColors.h"

namespace views::caro {
namespace {

constexpr double panelHeight = 4 * ROW_HEIGHT;
constexpr double margin = 15;
constexpr Color panelColor{0.9, 0.9, 0.9};

}  // namespace

RestartConfirmDialog::RestartConfirmDialog(const std::string& requester)
{
    const Rect panel = Rect::around(screenCenter(), {WIDTH, panelHeight});
    addDim(*this);
    addRect(panel.size(), panel.center(), panelColor);

    // The order here is the order on screen, from left to right. The texts are references, used up
    // before the constructor ends.
    const struct {
        const std::string& text;
        const char* face;
        StateColors color;
        Event event;
    } answers[]{
        {MUI.NEVER_BUTTON_LABEL, "btn_grey", lightGreyLabel, Event::Never},
        {MUI.NO_BUTTON_LABEL, "btn_grey", lightGreyLabel, Event::Decline},
        {MUI.YES_BUTTON_LABEL, "btn_orange", darkGreyLabel, Event::Accept},
    };
    const Size buttonSize{WIDTH / 3, ROW_HEIGHT};
    double x = buttonSize.width / 2;
    for (const auto& [text, face, color, event] : answers) {
        // The event is captured by value, since the array it comes from is gone by the time a
        // button is pressed.
        add<Button>({.at = {x, panel.bottom() - ROW_HEIGHT / 2},
                     .size = buttonSize,
                     .images = withHighlight(face),
                     .text = text,
                     .textColor = color,
                     .onRelease = [this, event] { dialogEvent.emit(event); }});
        x += buttonSize.width;
    }

    // The room above the buttons: with rows 30 high, 120 - 15 - 30 = 75 points, and a margin on
    // either side. Long names shrink the question to fit it.
    const Size room{WIDTH - 2 * margin, panelHeight - margin - ROW_HEIGHT};
    auto& question = add<Text>({.text = requester + " " + MUI.WANT_TO_RESTART_LABEL,
                                .at = panel.corner() + Point{margin, margin},
                                .color = COLOR::DARK_GRAY,
                                .anchor = anchor::TopLeft,
                                .box = {room.width, 0}});
    question.shrinkToFit(room);
}

}  // namespace views::caro
