/*
 * Lists the user's games with their level, wins and losses. The constructor copies the standings
 * into the row callback, then inserts a row for each standing and two more that stay blank, in
 * alternating colours. If the user has no levels, no list is made and the tab keeps just its
 * background.
 */
#include "views/user_panel/ExperienceTab.h"

#include "core/Global.h"
#include "views/Controls.h"
#include "views/widget/Lists.h"

namespace views::user_panel {
namespace {

constexpr double rowHeight = 61;
constexpr std::size_t emptyRows = 2;
constexpr Color lightRow{50, 50, 50};
constexpr Color darkRow{10, 10, 10};
constexpr Size gamePictureSize{69, 32};
constexpr double gamePictureLeft = 10;
constexpr Size medalSize{12, 12};
constexpr double captionLeft = 90;
constexpr double countRight = 200;
constexpr double levelTop = 10;
constexpr double winsTop = 25;
constexpr double lossesTop = 40;
constexpr double lineHeight = 12;

void addCount(Group& row, double top, const std::string& caption, int count, Color color)
{
    // The text is centred on y, so half a line is added: a top of 10 gives 16, which is also the
    // middle of the medal.
    const double y = top + lineHeight / 2;
    if (!caption.empty())
        row.add<Label>({.text = caption + ":",
                        .at = {captionLeft, y},
                        .textFontSize = lineHeight,
                        .textColor = color,
                        .textAlign = Align::Left});
    row.add<Label>({.text = std::to_string(count),
                    .at = {countRight, y},
                    .textFontSize = lineHeight,
                    .textColor = color,
                    .textAlign = Align::Right,
                    .bold = true});
}

void drawStanding(Group& row, const protocol::GameLevel& standing)
{
    // A game without an image name still gets its medal and counts.
    if (const auto game = Util::getGameImgName(standing.gameId); !game.empty())
        row.addImage(Util::getAvatarPath("avatar_home_" + game), gamePictureSize, {gamePictureLeft, rowHeight / 2},
                     anchor::CenterLeft);
    row.addImage(getImagePath("medal.png"), medalSize, {captionLeft, levelTop}, anchor::TopLeft);
    addCount(row, levelTop, "", standing.level, COLOR::WHITE);
    addCount(row, winsTop, MUI.WIN_LABEL, standing.win, COLOR::YELLOW);
    addCount(row, lossesTop, MUI.LOSE_LABEL, standing.lose, COLOR::RED);
}

}  // namespace

ExperienceTab::ExperienceTab()
{
    const auto& levels = global().user.levels;
    if (!levels)
        return;

    // Rows past the end of the standings must not be looked up: 3 standings make 5 rows, and rows
    // 3 and 4 show only their colour.
    auto& list = add<ListView>({.size = area().size(), .onRowRender = [standings = *levels](const Row& row) {
                                    if (row.index < standings.size())
                                        drawStanding(row.group, standings[row.index]);
                                }});
    for (std::size_t index = 0; index < levels->size() + emptyRows; ++index) {
        const Color color = index % 2 == 0 ? lightRow : darkRow;
        list.insertRow({.height = rowHeight, .color = {color, color}});
    }
}

}  // namespace views::user_panel
