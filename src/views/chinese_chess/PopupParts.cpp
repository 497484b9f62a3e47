/*
 * Supplies the panel, buttons, player lines and worded pictures from which the popups at a game's
 * end are put together. `addPanel` comes first, since the rectangle it returns is what `addButton`
 * hangs a button from. The prepare functions repeat the names and sizes that the matching add
 * functions use, so the two must be changed together.
 */
#include "views/chinese_chess/PopupParts.h"

#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "engine/Picture.h"
#include "engine/Runtime.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/Dialog.h"
#include "views/InlineRow.h"

namespace views::chess::popup {
namespace {

constexpr double avatarSide = 1.5 * ROW_HEIGHT;
constexpr double avatarLeft = 8;
constexpr double rubyInset = 5;
constexpr Color panelColor{206, 206, 206};

Size buttonSize(double width)
{
    // Shared by `addButton` and `prepareButton`, so that a picture is prepared at the size in
    // which it is later drawn.
    return {width, ROW_HEIGHT};
}

}  // namespace

Rect addPanel(Group& popup, double height)
{
    addDim(popup);
    popup.addRect({WIDTH, height}, screenCenter(), panelColor);
    return Rect::around(screenCenter(), {WIDTH, height});
}

void addButton(Group& popup, const Rect& above, std::string_view picture, std::string text,
               std::function<void()> action)
{
    // The centre lies half a row below the rectangle, so the button's top edge meets its bottom
    // edge. The width is that of the rectangle, so a caller gets a narrower button by passing part
    // of the panel.
    popup.add<Button>({.at = {above.center().x, above.bottom() + ROW_HEIGHT / 2},
                       .size = buttonSize(above.width),
                       .images = withHighlight(picture),
                       .text = std::move(text),
                       .onRelease = std::move(action)});
}

void prepareButton(std::string_view picture, double width)
{
    engine::runtime().pictures().prepare(withHighlight(picture).normal, buttonSize(width));
}

void addPlayer(Group& popup, const Player& player, double middle, double nameWidth)
{
    popup.add<Avatar>({.id = player.avatar.value_or(defaultAvatar),
                       .at = {avatarLeft + avatarSide / 2, middle},
                       .size = {avatarSide, avatarSide},
                       .noTouch = true});
    popup.add<Label>({.text = player.username,
                      .at = {textLeft, middle - lineOffset},
                      .textColor = palette::black,
                      .textAlign = Align::Left,
                      .shrinkTo = nameWidth});
}

InlineRow& addRuby(InlineRow& row, double amount, double fontSize)
{
    return row.icon("icon_ruby.png", STANDARD_SIZE, rubyInset)
        .text(Util::toNumberWithSymol(amount), palette::black, fontSize);
}

void addResultPicture(Group& row, bool hasWon, int reason, Point center)
{
    // A win ignores the reason. For a loss an empty file name means that there is no picture, and
    // the row is left without one.
    if (hasWon)
        row.addImage(wordedPicture("win"), resultSize, center);
    else if (const std::string lost = Util::getReasonImageLose(reason); !lost.empty())
        row.addImage(getImagePath(lost), resultSize, center);
}

void prepareResultPictures()
{
    auto& pictures = engine::runtime().pictures();
    pictures.prepare(wordedPicture("win"), resultSize);
    // The reason for a loss is not known ahead, so each possible picture is prepared.
    for (const std::string& lost : Util::getReasonImagesLose())
        pictures.prepare(getImagePath(lost), resultSize);
}

std::string wordedPicture(std::string_view name)
{
    // English turns "win" into "win_en.png"; any other language gets "win.png".
    return getImagePath(std::string(name) + (core::currentLanguage() == core::Language::English ? "_en.png" : ".png"));
}

}  // namespace views::chess::popup
