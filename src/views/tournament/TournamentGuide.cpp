/*
 * Stacks a fixed table of texts into a scroll view, from top to bottom in the order of the table.
 * The heights of wrapped texts aren't known beforehand, so the position of each block follows from
 * the measured height of the one before. The scroll length is set last, when the end of the stack
 * is known.
 */
#include "views/tournament/TournamentGuide.h"

#include "views/Controls.h"

namespace views::tournament {
namespace {

constexpr double headingTop = 20;
constexpr double blockGap = 30;
constexpr double itemGap = 2;
// The room is what both margins take from the width together: 28 left and 20 right for paragraphs,
// 38 left and 40 right for items.
constexpr double paragraphLeft = 28;
constexpr double paragraphRoom = 48;
constexpr double itemLeft = 38;
constexpr double itemRoom = 78;
constexpr Color grey{141, 141, 141};

enum class Style { Heading, Paragraph, Item };

}  // namespace

TournamentGuide::TournamentGuide(const Rect& area)
{
    auto& scroll = add<ScrollView>({.at = area.corner(), .size = area.size()});
    auto& content = scroll.content();
    // The order here is the order on screen, and an item belongs to the paragraph above it only by
    // position and indent.
    const std::pair<std::string_view, Style> blocks[]{
        {MUI.TOURNAMMENT_LOBBY_GUIDE_NOTE, Style::Heading},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_APPLE_STATEMENT, Style::Paragraph},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_HEADER, Style::Heading},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_01, Style::Paragraph},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_01_1, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_01_2, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_01_3, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_01_4, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_02, Style::Paragraph},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_02_1, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_02_2, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_02_3, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_02_4, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_03, Style::Paragraph},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_03_1, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_03_2, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_03_3, Style::Item},
        {MUI.TOURNAMMENT_LOBBY_GUIDE_GROUP_03_4, Style::Item},
    };
    // Starts one gap too high, at -10, because the loop adds a gap before the first block too: -10
    // + 30 puts the first heading at 20. This holds as long as the table doesn't start with an
    // item.
    double bottom = headingTop - blockGap;
    for (const auto& [text, style] : blocks) {
        const double top = bottom + (style == Style::Item ? itemGap : blockGap);
        // Each style must set this, since the height is read from it after the switch; a new style
        // needs its own case.
        Text* shown = nullptr;
        switch (style) {
        case Style::Heading:
            shown = &content.add<Text>({.text = std::string(text),
                                        .at = {area.width / 2, top},
                                        .font = {.size = 15},
                                        .color = grey,
                                        .anchor = anchor::TopCenter,
                                        .box = {area.width - paragraphRoom, 0},
                                        .align = Align::Center});
            break;
        case Style::Paragraph:
            shown = &content.add<Text>({.text = std::string(text),
                                        .at = {paragraphLeft, top},
                                        .font = {.size = 13},
                                        .anchor = anchor::TopLeft,
                                        .box = {area.width - paragraphRoom, 0}});
            break;
        case Style::Item:
            shown = &content.add<Text>({.text = std::string(text),
                                        .at = {itemLeft, top},
                                        .font = {.size = 13},
                                        .color = grey,
                                        .anchor = anchor::TopLeft,
                                        .box = {area.width - itemRoom, 0}});
            break;
        }
        bottom = top + shown->height();
    }
    // Adds a gap below the last text, so that it can be scrolled clear of the lower edge.
    scroll.setContentLength(bottom + blockGap);
}

}  // namespace views::tournament
