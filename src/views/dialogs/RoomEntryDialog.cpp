/*
 * Builds the dialog once, in the constructor, from the Content that a derived class passes up. The
 * dim and the panel are added first, so that the title bar, message, picture and button lie over
 * them. Both buttons merely emit through dialogEvent; nothing here closes the dialog, so that is
 * left to the listener.
 */
#include "views/dialogs/RoomEntryDialog.h"

#include "views/Controls.h"

#include <algorithm>

namespace views {
namespace {

constexpr double barHeight = 40;
constexpr double messageDrop = 60;
constexpr double messageMargin = 8;
constexpr Color panelColor{0.9176, 0.9176, 0.9176};
constexpr Color plainColor{0.4824, 0.4824, 0.4824};
constexpr Color highlightColor{0.9843, 0.3725, 0};

Point belowMiddle(double y)
{
    return screenCenter() + Point{0, y};
}

}  // namespace

RoomEntryDialog::RoomEntryDialog(const Content& content)
{
    addDim(*this);
    addRect({WIDTH, content.bottom - content.top}, belowMiddle(content.top), panelColor, anchor::TopCenter);
    addTitleBar(content);
    addMessage(content);
    addImage(getImagePath(content.picture), pictureSize, belowMiddle(content.pictureY));
    // The handler keeps its own copy of the event, because content may be a temporary that is gone
    // once construction ends.
    add<Button>({.at = belowMiddle(content.actionY),
                 .size = {content.actionWidth, ROW_HEIGHT},
                 .images = withHighlight("btn_orange"),
                 .text = content.action,
                 .onRelease = [this, event = content.actionEvent] { dialogEvent.emit(event); }});
}

void RoomEntryDialog::addTitleBar(const Content& content)
{
    const Point middle = belowMiddle(content.top + barHeight / 2);
    addRect({WIDTH, barHeight}, middle, palette::panel);
    // The title is centred, so keeping it off the close button on the right means giving up
    // STANDARD_SIZE on the left too.
    add<Label>({.text = content.title, .at = middle, .textFontSize = 18, .shrinkTo = WIDTH - 2 * STANDARD_SIZE});
    add<Button>({.at = {WIDTH - STANDARD_SIZE / 2, middle.y},
                 .images = withHighlight("btn_close"),
                 .onRelease = [this] { dialogEvent.emit(Event::Close); }});
}

void RoomEntryDialog::addMessage(const Content& content)
{
    auto& line = addGroup();
    double end = 0;
    // Phrases run left to right from x = 0 within the group, each starting where the measured
    // width of those before it ends.
    for (const auto& [text, isHighlighted] : content.message) {
        line.add<Label>({.text = text,
                         .at = {end, 0},
                         .textColor = isHighlighted ? highlightColor : plainColor,
                         .textAlign = Align::Left});
        end += engine::textWidth(text, {.size = FONT_SIZE}) + content.phraseGap;
    }

    // The loop adds a gap after the last phrase as well: widths 100 and 60 with a gap of 4 end at
    // 168, but the line is 164 wide.
    const double width = end - content.phraseGap;
    // Long lines shrink and short ones are never enlarged. With 304 available and a width of 380
    // the scale is 0.8, and the line then starts 152 left of the middle.
    const double scale = std::min(1.0, (WIDTH - 2 * messageMargin) / width);
    line.setScale(scale);
    line.setPosition(belowMiddle(content.top + messageDrop) - Point{scale * width / 2, 0});
}

}  // namespace views
