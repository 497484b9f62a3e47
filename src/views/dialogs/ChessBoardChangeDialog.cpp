/*
 * Shows the board sets as a grid of thumbnails and draws a red frame around the chosen one. Taps
 * change only the dialog's own choice; the global settings are written once, on leaving, and the
 * event then tells whether the value differs from before.
 */
#include "views/dialogs/ChessBoardChangeDialog.h"

#include "core/Global.h"
#include "views/Controls.h"
#include "views/dialogs/Page.h"

namespace views {
namespace {

constexpr const char* artworkSets[2][2] = {{"001", "002"}, {"003", "004"}};
constexpr double gridTop = firstRuleY + 10;
constexpr double gap = 5;

Rect grid()
{
    const double width = WIDTH * 4 / 5;
    // Thumbnails are twice as wide as high, which fixes the height. With a width of 405 each is
    // 200 by 100, and two rows with a gap of 5 make 205, which is (405 + 5) / 2.
    return {{(WIDTH - width) / 2, gridTop}, {width, (width + gap) / 2}};
}

}  // namespace

ChessBoardChangeDialog::ChessBoardChangeDialog() : choice_(global().settings.graphicsPath)
{
    addPage(*this, [this] { leave(); });
    addSectionTitle(*this, MUI.CHANGE_CHESS_BOARD_TITLE_LABEL, {grid().x, firstRuleY}, grid().width);

    const double width = (grid().width - gap) / 2;
    Rect place{grid().corner(), {width, width / 2}};
    for (const auto& row : artworkSets) {
        for (const char* set : row) {
            addThumbnail(set, place);
            place.x = place.right() + gap;
        }
        place = {{grid().x, place.bottom() + gap}, place.size()};
    }
}

void ChessBoardChangeDialog::addThumbnail(const std::string& set, const Rect& place)
{
    add<Button>({.at = place.center(),
                 .size = place.size(),
                 .images = {Util::getBoardIconPath(set)},
                 .onRelease = [this, set, place] { choose(set, place); }});
    // The stored set gets its frame as soon as its thumbnail exists. If it matches no thumbnail,
    // no frame is drawn and the stored value stays the choice until a tap.
    if (set == choice_)
        choose(set, place);
}

void ChessBoardChangeDialog::choose(const std::string& set, const Rect& place)
{
    choice_ = set;
    frame_.remove();
    frame_ = addRect(place.size(), place.center(), palette::clear);
    frame_->setCornerRadius(2);
    frame_->setStroke(COLOR::RED, 2);
}

void ChessBoardChangeDialog::leave() const
{
    // The exchange stores the choice and returns the old path, so the settings are up to date
    // before the event goes out. Going from 001 to 003 compares 001 with 003 and emits Change.
    const bool isChanged = std::exchange(global().settings.graphicsPath, choice_) != choice_;
    dialogEvent.emit(isChanged ? Event::Change : Event::Close);
}

}  // namespace views
