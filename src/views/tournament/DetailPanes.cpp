#include "views/tournament/DetailPanes.h"

#include "base/Pattern.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/home/Pane.h"
#include "views/widget/Lists.h"

#include <algorithm>

namespace views::tournament {
namespace {

constexpr double titleHeight = 36;
constexpr double subtitleHeight = 24;
constexpr double rowHeight = 40;
constexpr double avatarSide = 20;
constexpr double figureInset = 10;
constexpr double numberX = 14;
constexpr double avatarAfterNumberX = 38;
constexpr double avatarX = figureInset + avatarSide / 2;
constexpr double avatarToName = 16;
constexpr double figureGap = 4;
constexpr double nameGap = 4;
constexpr double starSide = 10;
constexpr Font figureFont{};
constexpr Color yellow{255, 203, 72};
constexpr Color grey{190, 182, 170};
constexpr Color rule{60, 52, 48};

ListView& addRows(Group& pane, double width, double top, std::size_t count, std::function<void(const Row&)> draw)
{
    auto& list = pane.add<ListView>({.at = {0, top}, .size = {width, HEIGHT - top}, .onRowRender = std::move(draw)});
    for (std::size_t index = 0; index < count; ++index)
        list.insertRow({.height = rowHeight, .lineColor = rule});
    return list;
}

/// The widest of the figures at the right end of the rows.
double widestOf(const std::vector<std::string>& figures)
{
    double widest = 0;
    for (const auto& figure : figures)
        widest = std::max(widest, engine::textWidth(figure, figureFont));
    return widest;
}

/// The name has the row from beside the avatar up to `nameEnd`, and is cut only where it does not fit there.
void addPerson(const Row& row, double atX, const std::string& avatar, const std::string& name, double nameEnd)
{
    const double middle = rowHeight / 2;
    const double nameX = atX + avatarToName;
    row.group.add<Avatar>({.id = avatar, .at = {atX, middle}, .size = {avatarSide, avatarSide}, .noTouch = true});
    row.group.add<Label>({.text = name,
                          .at = {nameX, middle},
                          .width = nameEnd - nameGap - nameX,
                          .textFontSize = 13,
                          .textAlign = Align::Left,
                          .keepsWhatFits = true});
}

/// A standing leads with its place.
void addRankedPerson(const Row& row, const std::string& avatar, const std::string& name, double nameEnd)
{
    row.group.add<Label>({.text = std::to_string(row.index + 1), .at = {numberX, rowHeight / 2}, .textColor = grey});
    addPerson(row, avatarAfterNumberX, avatar, name, nameEnd);
}

}  // namespace

void drawStandings(Group& pane, double width, const std::vector<protocol::Standing>* rows, int round, int totalRound)
{
    pane.clear();
    addPaneGround(pane, width);
    addPaneTitle(pane, std::string(MUI.TOURNAMMENT_LABEL_RANKING), {{}, {width, titleHeight}});
    pane.add<Label>(
        {.text = std::string(MUI.TOURNAMMENT_LABEL_COMBOBOX) + std::to_string(round) + "/" + std::to_string(totalRound),
         .at = {width / 2, titleHeight + subtitleHeight / 2},
         .textFontSize = 12,
         .textColor = grey});
    addPaneSeparator(pane, {{0, titleHeight}, {width, subtitleHeight}});
    const auto shown = rows ? *rows : std::vector<protocol::Standing>{};
    std::vector<std::string> scores;
    for (const auto& standing : shown)
        scores.push_back(base::numberText(standing.score));
    const double nameEnd = width - figureInset - widestOf(scores);
    addRows(pane, width, titleHeight + subtitleHeight, shown.size(), [shown, scores, width, nameEnd](const Row& row) {
        const auto& standing = shown[row.index];
        addRankedPerson(row, standing.user.avatar, standing.username, nameEnd);
        row.group.add<Label>({.text = scores[row.index],
                              .at = {width - figureInset, rowHeight / 2},
                              .textColor = yellow,
                              .textAlign = Align::Right});
    });
}

void drawParticipants(Group& pane, double width, const std::vector<protocol::Registrant>& registers, int capacity)
{
    pane.clear();
    addPaneGround(pane, width);
    const double countY = titleHeight / 2;
    const std::string count = std::to_string(registers.size());
    const Font large{.size = 22, .bold = true};
    const std::string rest = "/" + std::to_string(capacity);
    const double total = engine::textWidth(count, large) + engine::textWidth(rest, Font{.size = 13});
    const double left = (width - total) / 2;
    pane.add<Label>({.text = count,
                     .at = {left, countY},
                     .textFontSize = large.size,
                     .textColor = yellow,
                     .textAlign = Align::Left,
                     .bold = true});
    pane.add<Label>({.text = rest,
                     .at = {left + engine::textWidth(count, large), countY + 4},
                     .textFontSize = 13,
                     .textColor = grey,
                     .textAlign = Align::Left});
    addPaneTitle(pane, std::string(MUI.TOURNAMMENT_LABEL_PARTICIPANTS), {{0, titleHeight}, {width, subtitleHeight}});
    std::vector<std::string> levels;
    for (const auto& registrant : registers)
        levels.push_back(registrant.chineseChessLevel ? std::to_string(*registrant.chineseChessLevel) : "");
    // The stars stand in one column, just left of the widest level.
    const double starX = width - figureInset - widestOf(levels) - figureGap - starSide / 2;
    const double nameEnd = starX - starSide / 2;
    addRows(pane, width, titleHeight + subtitleHeight, registers.size(),
            [registers, levels, width, starX, nameEnd](const Row& row) {
                addPerson(row, avatarX, registers[row.index].avatar, registers[row.index].username, nameEnd);
                const double middle = rowHeight / 2;
                row.group.addImage(getImagePath("icon_star_level.png"), {starSide, starSide}, {starX, middle});
                row.group.add<Label>({.text = levels[row.index],
                                      .at = {width - figureInset, middle},
                                      .textColor = yellow,
                                      .textAlign = Align::Right});
            });
}

}  // namespace views::tournament
