/*
 * Draws the bets of a match and puts them in order. The band on top names the two sides, and a row
 * places the maker of a bet under the side they back; the other half holds the taker or, while the
 * bet is open, a button. The functions send nothing themselves: a press is handed to onAction as a
 * bet id and whether the bet is the user's own. Left and right have to mean the same in the band
 * and in the rows, that is over or the host on the left.
 */
#include "views/football_betting/BetItem.h"

#include "core/Global.h"
#include "views/Controls.h"
#include "views/chinese_chess/side_bets/BetRows.h"
#include "views/football_betting/GameItem.h"

#include <algorithm>

namespace views::football {
namespace {

using protocol::FootballBet;
using protocol::FootballGame;
using views::chess::BetSide;

constexpr double margin = 10;
constexpr double nameSize = 15;
constexpr double scoreY = 17;
constexpr double rateY = 38;
constexpr double scoreSize = 18;
constexpr double centreWidth = 70;
constexpr Size actionSize{96, 30};
constexpr double actionTextSize = 14;

BetSide makersSide(const FootballBet& bet, const FootballGame& game)
{
    const bool isLeft = bet.bettingType == protocol::overUnderBet ? bet.hostChooseTeam == protocol::overPick
                                                                  : bet.hostChooseTeam == game.host;
    return isLeft ? BetSide::BET_FOR_HOST : BetSide::BET_FOR_GUEST;
}

void addAction(Group& row, Point at, const FootballBet& bet, const FootballGame& game,
               const std::function<void(const BetAction&)>& onAction)
{
    // From kick-off an open bet shows a grey button with no onRelease, so it can be neither taken
    // nor cancelled from the row.
    if (hasKickedOff(game)) {
        row.add<Button>({.at = at,
                         .size = actionSize,
                         .images = withoutHighlight("btn_grey"),
                         .text = MUI.FOOTBALL_BETTING_CLOSE_CREATE_BET,
                         .fontSize = actionTextSize,
                         .textColor = StateColors{COLOR::LIGHT_GRAY, COLOR::LIGHT_GRAY}});
        return;
    }
    const bool isOwn = bet.betHost->username == global().user.username;
    // The callback and the action are captured by value, because the button is pressed long after
    // this call and its references have ended.
    row.add<Button>({.at = at,
                     .size = actionSize,
                     .images = withHighlight(isOwn ? "btn_orange" : "btn_green"),
                     .text = isOwn ? MUI.FOOTBALL_BETTING_CANCEL_BET : MUI.FOOTBALL_BETTING_ACCEPT_BET,
                     .fontSize = actionTextSize,
                     .onRelease = [onAction, action = BetAction{bet._id, isOwn}] { onAction(action); }});
}

// An open bet has no betGuest, so that is tested before its name is read. The maker is read
// without a test and must be there.
bool isIn(const FootballBet& bet, const std::string& username)
{
    return bet.betHost->username == username || (bet.betGuest && bet.betGuest->username == username);
}

}  // namespace

void addBettingHeader(Group& parent, const FootballGame& game, int kind)
{
    auto& band = parent.addGroup();
    band.addRect({WIDTH, headerHeight}, {}, palette::lacquerLight, anchor::TopLeft)
        .setGradient(palette::lacquerLight, palette::lacquer);
    band.addRect({WIDTH, 1}, {0, headerHeight - 1}, palette::hairline, anchor::TopLeft);

    const bool isOverUnder = kind == protocol::overUnderBet;
    // The width ends a name 35 short of the centre, half of centreWidth, on either side. That
    // keeps 70 free in the middle for the score and the rate, however long the names are.
    const auto side = [&](const std::string& name, double x, Align align) {
        band.add<Label>({.text = name,
                         .at = {x, headerHeight / 2},
                         .width = WIDTH / 2 - centreWidth / 2 - margin,
                         .textFontSize = nameSize,
                         .textColor = teamColor(game, name),
                         .textAlign = align,
                         .bold = true});
    };
    side(isOverUnder ? MUI.FOOTBALL_BETTING_OVER_TEXT : game.host, margin, Align::Left);
    side(isOverUnder ? MUI.FOOTBALL_BETTING_UNDER_TEXT : game.guest, WIDTH - margin, Align::Right);

    const auto rate = protocol::rateText(isOverUnder ? game.overUnderRate : game.finalGameRate);
    // Without a score the rate stands alone at mid-height, 28. With one, the score goes to 17 and
    // the rate moves down to 38. Both scores are dereferenced below, so hasScore() has to vouch
    // for both.
    if (!game.hasScore()) {
        band.add<Label>({.text = rate, .at = {WIDTH / 2, headerHeight / 2}, .textFontSize = nameSize});
        return;
    }
    band.add<Label>({.text = std::to_string(*game.hostScore) + " - " + std::to_string(*game.guestScore),
                     .at = {WIDTH / 2, scoreY},
                     .textFontSize = scoreSize,
                     .textColor = palette::gold,
                     .bold = true});
    band.add<Label>({.text = rate, .at = {WIDTH / 2, rateY}, .textColor = palette::ivory});
}

void drawBetRow(Group& row, const FootballBet& bet, const FootballGame& game,
                const std::function<void(const BetAction&)>& onAction)
{
    // The halves are those of the side bets, whose rows are a little lower.
    auto& halves = row.addGroup({0, (betRowHeight - chess::betRowHeight) / 2});
    // The maker's side decides the whole row: the taker or the button always gets the opposite
    // half.
    const BetSide side = makersSide(bet, game);
    chess::addBacker(halves, side, bet.betHost->username, bet.betHost->avatar, bet.money);
    if (bet.isTaken())
        chess::addBacker(halves, chess::opposite(side), bet.betGuest->username, bet.betGuest->avatar, bet.money);
    else
        addAction(halves, chess::actionPlace(chess::opposite(side)), bet, game, onAction);
}

void sortBets(std::vector<FootballBet>& bets, const std::string& username)
{
    // Three keys in turn: open before taken, the user's own before others', larger stakes before
    // smaller. Another's open 500, the user's taken 900, the user's open 100 and another's open
    // 800 come out as own open 100, open 800, open 500, taken 900. Full ties keep their incoming
    // order.
    std::ranges::stable_sort(bets, [&](const FootballBet& left, const FootballBet& right) {
        if (left.isTaken() != right.isTaken())
            return !left.isTaken();
        // Both bets are open or both taken by now. For an open bet only the maker can be the user;
        // for a taken one either party counts.
        const bool leftMine = left.isTaken() ? isIn(left, username) : left.betHost->username == username;
        const bool rightMine = right.isTaken() ? isIn(right, username) : right.betHost->username == username;
        if (leftMine != rightMine)
            return leftMine;
        return left.money > right.money;
    });
}

}  // namespace views::football
