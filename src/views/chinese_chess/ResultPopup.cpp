/*
 * Builds the result of a decided game from two `ResultRow` halves, the top player above the bottom
 * one, with share and close buttons beneath. Each half picks its own side of the `Outcome` by
 * whether its player won: the picture, the amount, the sign and the list of bettors. If anyone has
 * bet, both halves move their contents up and get a strip with the bettors' names. `prepare` can
 * run long before a popup exists, as it needs no outcome.
 */
#include "views/chinese_chess/ResultPopup.h"

#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/InlineRow.h"
#include "views/chinese_chess/PopupParts.h"

#include <fmt/core.h>

namespace views::chess {
namespace {

constexpr double rowHeight = 120;
constexpr double margin = 8;
// The picture is placed by its centre: 117 / 2 + 2 = 60.5 from the right edge leaves a gap of 2.
constexpr double resultInset = popup::resultSize.width / 2 + 2;
constexpr double balanceShift = 21;  // Of its left end from the middle of the row.
constexpr double balanceFontSize = 11;
constexpr double amountFontSize = 16;
constexpr double signFontSize = 18;
constexpr double awardDrop = 15;
constexpr double awardFontSize = 12;

constexpr double stripHeight = ROW_HEIGHT;
constexpr double stripLift = 20;
constexpr double namesFontSize = 12;
constexpr double viewersIconSide = 16;

constexpr Color winnerColor{233, 233, 233};
constexpr Color loserColor{193, 193, 193};
constexpr Color gainColor{105, 162, 0};
constexpr Color lossColor{255, 31, 0};
constexpr Color lostBetColor{245, 82, 40};
constexpr Color awardColor{182, 182, 182};
constexpr Color stripColor{213, 213, 213};

constexpr auto shareButton = "btn_blue";
constexpr auto closeButton = "btn_orange";

/// As many whole names as fit, and ".." for the rest.
std::string namesWithin(const std::vector<std::string>& names, double room)
{
    std::string text;
    for (const std::string& name : names) {
        std::string longer = text.empty() ? name : fmt::format("{},{}", text, name);
        // Each step before the last name is measured with the "..", so there is still room for it
        // when the next name does not fit. If "An,Binh.." fits and "An,Binh,Chi" does not, the
        // result is "An,Binh..". If even the first name is too long, only ".." remains. Comparing
        // addresses finds the last entry even when names repeat.
        if (engine::textWidth(longer + (&name == &names.back() ? "" : ".."), {namesFontSize}) > room)
            return text + "..";
        text = std::move(longer);
    }
    return text;
}

/// One player's half of the popup.
class ResultRow : public Group {
public:
    ResultRow(double top, const Player& player, bool hasWon, const Outcome& outcome) : Group({0, top}), hasWon_(hasWon)
    {
        // Both lists are checked in both rows, so the halves keep the same layout when only one
        // player had bettors.
        const bool hasBettors = !outcome.winnerBettors.empty() || !outcome.loserBettors.empty();
        // The middle is at 60 without a strip and at 40 with one, which frees the lowest part of
        // the row for the names.
        const double middle = rowHeight / 2 - (hasBettors ? stripLift : 0);
        addRect({WIDTH, rowHeight}, {}, hasWon ? winnerColor : loserColor, anchor::TopLeft);
        popup::addResultPicture(*this, hasWon, outcome.reason, {WIDTH - resultInset, middle});
        addPlayer(player, middle);
        addAmount(hasWon ? outcome.winMoney : outcome.bet, middle + popup::lineOffset);
        if (!hasBettors)
            return;
        addBettors(hasWon ? outcome.winnerBettors : outcome.loserBettors, outcome.bonusSum);
        if (hasWon && outcome.bonus > 0)
            addAward(outcome.bonus, middle + popup::lineOffset + awardDrop);
    }

private:
    void addPlayer(const Player& player, double middle)
    {
        // The balance begins left of the row's middle, and the name is shrunk to end 2 before it.
        const double balanceLeft = WIDTH / 2 - balanceShift;
        popup::addPlayer(*this, player, middle, balanceLeft - popup::textLeft - 2);
        popup::addRuby(add<InlineRow>(Point{balanceLeft, middle - popup::lineOffset}),
                       static_cast<double>(player.money.value_or(0)), balanceFontSize);
    }

    void addAmount(protocol::Money amount, double middle)
    {
        // A game without a stake shows no amount at all, rather than a signed zero.
        if (amount != 0)
            addSigned(static_cast<double>(amount), {popup::textLeft, middle}, amountFontSize);
    }

    void addAward(protocol::Money award, double middle)
    {
        addSigned(static_cast<double>(award), {popup::textLeft, middle}, awardFontSize)
            .gap(margin / 2)
            .text(MUI.AWARD_BETTING_LABEL, awardColor, awardFontSize);
    }

    InlineRow& addSigned(double amount, Point at, double fontSize = FONT_SIZE)
    {
        // The sign comes from who won, not from the number, so the amounts are passed as positive
        // values for a loss too.
        auto& row = add<InlineRow>(at).text(hasWon_ ? "+" : "-", hasWon_ ? gainColor : lossColor, signFontSize);
        return popup::addRuby(row, amount, fontSize);
    }

    void addBettors(const std::vector<std::string>& names, protocol::Money bonusSum)
    {
        const double middle = rowHeight - stripHeight / 2;
        addRect({WIDTH, stripHeight}, {0, middle}, stripColor, anchor::CenterLeft);

        const Point end{WIDTH - margin, middle};
        // The right end is laid out first, because the names get whatever room it leaves. Winning
        // bettors see their gain together; losing ones a message.
        auto& result = hasWon_ ? addSigned(static_cast<double>(bonusSum), end)
                               : add<InlineRow>(end).text(MUI.LOSE_MSG, lostBetColor);
        // This must come before `result.x()` is read below, since that position is taken as the
        // text's left edge.
        result.alignRight();

        auto& line = add<InlineRow>(Point{margin, middle});
        line.icon("icon_viewers.png", viewersIconSide)
            .gap(margin / 2)
            .text(std::to_string(names.size()), palette::black)
            .gap(margin);
        // The room runs from the end of the count to the result, less a margin before the result.
        // The count covers all the names, including those cut off.
        line.text(namesWithin(names, result.x() - margin - line.right()), COLOR::DARK_GRAY, namesFontSize);
    }

    bool hasWon_;
};

}  // namespace

ResultPopup::ResultPopup(const Table& table, const Outcome& outcome)
{
    const Rect panel = popup::addPanel(*this, 2 * rowHeight);
    // The outcome is told from the bottom player's side, so the top row takes the opposite.
    // Exactly one row is therefore drawn as the winner.
    add<ResultRow>(panel.y, table.top, !outcome.isWinner, outcome);
    add<ResultRow>(panel.y + rowHeight, table.bottom, outcome.isWinner, outcome);

    // Each button hangs from one half of the panel, which gives it half the width and centres it
    // there.
    const Size half{panel.width / 2, panel.height};
    popup::addButton(*this, {panel.corner(), half}, shareButton, MUI.SHARE_BUTTON_LABEL,
                     [this] { popupEvent.emit(Choice::Share); });
    popup::addButton(*this, {{half.width, panel.y}, half}, closeButton, MUI.CLOSE_BUTTON_LABEL,
                     [this] { popupEvent.emit(Choice::Close); });
}

void ResultPopup::prepare()
{
    popup::prepareResultPictures();
    // Half of `WIDTH` matches the buttons above only because the panel spans the whole width.
    for (const auto* button : {shareButton, closeButton})
        popup::prepareButton(button, WIDTH / 2);
}

}  // namespace views::chess
