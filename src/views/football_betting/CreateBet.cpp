/*
 * Builds the popup in which a user opens a bet, and works out the stakes it offers. The stakes are
 * computed once, from the user's Ruby at construction, and the position chosen in the dropdown is
 * later used as an index into that same list. Tapping a side sets hostChooseTeam_ at once. The
 * create button gathers side and stake into a bet, closes the popup and emits created.
 */
#include "views/football_betting/CreateBet.h"

#include "core/Global.h"
#include "views/Combobox.h"
#include "views/Controls.h"
#include "views/TableTexts.h"
#include "views/football_betting/GameItem.h"
#include "views/football_betting/Tab.h"
#include "views/lobby/Dropdowns.h"

#include <algorithm>
#include <array>

namespace views::football {
namespace {

using protocol::Money;

// Has to stay in ascending order, because stakeList() stops at the first amount the user cannot
// pay.
constexpr std::array<Money, 13> baseAmounts{10'000,     20'000,     50'000,    100'000,   200'000,
                                            500'000,    1'000'000,  2'000'000, 5'000'000, 10'000'000,
                                            20'000'000, 30'000'000, 50'000'000};
constexpr double stakesPerFortune = 80;
constexpr Money highestFloor = 100'000;

constexpr std::size_t sideBytes = 16;
constexpr double dimOpacity = 0.8;
constexpr double fadeFrom = 0.1;
constexpr auto fadeTime = 300ms;
constexpr Size panelSize{280, 196};
constexpr double margin = 14;
constexpr double rateY = 26;
constexpr double sidesY = 70;
constexpr Size sideSize{120, ROW_HEIGHT};
constexpr double stakeY = 116;
constexpr double stakeWidth = 180;
constexpr double stakeRowHeight = 32;
constexpr double buttonHeight = 40;
constexpr double textSize = 15;

}  // namespace

// The floor is an eightieth of the user's Ruby, at most 100,000, which spares rich users the tiny
// stakes. With 4,000,000 it is 50,000: 10,000 and 20,000 are skipped, 50,000 to 2,000,000 are
// kept, 5,000,000 ends the loop, and 4,000,000 itself is appended.
std::vector<Money> stakeList(Money ruby)
{
    std::vector<Money> amounts(baseAmounts.begin(), baseAmounts.end());
    amounts.push_back(ruby);
    // Divided as double, so the fraction survives for small fortunes and the comparison below is
    // exact about it: 1,000,000 gives 12,500, which drops 10,000 and keeps 20,000.
    const double floor = std::min(static_cast<double>(ruby) / stakesPerFortune, static_cast<double>(highestFloor));

    std::vector<Money> kept;
    for (const Money amount : amounts) {
        if (amount == 0 || static_cast<double>(amount) < floor)
            continue;
        if (amount > ruby)
            break;
        kept.push_back(amount);
    }
    if (kept.empty())
        std::ranges::copy_if(amounts, std::back_inserter(kept), [](Money amount) { return amount != 0; });
    kept.push_back(ruby);
    return kept;
}

CreateBet::CreateBet(const protocol::FootballGame& game, int kind)
    : game_(game), kind_(kind), stakes_(stakeList(global().user.money))
{
    addDim(*this, dimOpacity);
    const Rect panel = Rect::around(screenCenter(), panelSize);
    auto& face = addRect(panel.size(), panel.center(), palette::panel);
    face.setStroke(palette::hairline);
    // Touches on the panel between its controls stop here and do not reach what lies beneath.
    face.blockTouches();

    const bool isOverUnder = kind_ == protocol::overUnderBet;
    add<Label>({.text = (isOverUnder ? MUI.FOOTBALL_BETTING_OVER_UNDER_TEXT : MUI.FOOTBALL_BETTING_RATIO) + ": " +
                        protocol::rateText(isOverUnder ? game_.overUnderRate : game_.finalGameRate),
                .at = {panel.center().x, panel.y + rateY},
                .width = panel.width - 2 * margin,
                .textFontSize = textSize,
                .textColor = palette::gold,
                .bold = true});
    addSides({panel.center().x, panel.y + sidesY});
    addButtons(panel);
    // The dropdown needs one text per stake, in the order of stakes_, because create() uses its
    // index on stakes_ directly.
    stakeBox_ = &add<Dropdowns>().addBox({.values = convertBetValueForDisplay(stakes_),
                                          .at = {panel.center().x, panel.y + stakeY},
                                          .width = stakeWidth,
                                          .rowHeight = stakeRowHeight},
                                         {"icon_grey_ruby.png"});

    setAlpha(fadeFrom);
    engine::tween(*this, {.time = fadeTime, .alpha = 1, .easing = Easing::OutQuad});
}

void CreateBet::addSides(Point at)
{
    const bool isOverUnder = kind_ == protocol::overUnderBet;
    // Names are cut to 16 bytes for display only; pick() takes the full names from game_, which is
    // what the bet has to carry.
    auto& sides =
        add<TabPair>({.left = isOverUnder ? MUI.FOOTBALL_BETTING_OVER_TEXT : cutName(game_.host, sideBytes),
                      .right = isOverUnder ? MUI.FOOTBALL_BETTING_UNDER_TEXT : cutName(game_.guest, sideBytes),
                      .at = at,
                      .tabSize = sideSize,
                      .reportsSelected = true});
    sides.tabTapped.listen(lifetime(), [this](int side) { pick(side); });
    // Side 1, the left one, is chosen from the start, so a bet created without touching the tabs
    // still names a side.
    pick(1);
}

// Side 1 is the left tab and any other number the right. Side 2 gives the guest's name for a final
// result bet and underPick for an over-under one.
void CreateBet::pick(int side)
{
    if (kind_ == protocol::overUnderBet)
        hostChooseTeam_ = side == 1 ? protocol::overPick : protocol::underPick;
    else
        hostChooseTeam_ = side == 1 ? game_.host : game_.guest;
}

void CreateBet::addButtons(const Rect& panel)
{
    // The two buttons share the panel's width, 140 each of 280, and sit flush with its bottom
    // edge.
    const Size size{panel.width / 2, buttonHeight};
    const double y = panel.bottom() - buttonHeight / 2;
    auto& closeButton = add<Button>({.at = {panel.x + size.width / 2, y},
                                     .size = size,
                                     .images = withHighlight("btn_grey"),
                                     .text = MUI.FOOTBALL_BETTING_CLOSE_CREATE_BET,
                                     .fontSize = textSize});
    // It closes as soon as it is touched.
    closeButton.touch.listen(lifetime(), [this](const Touch& step) {
        if (step.began())
            close();
        return true;
    });
    add<Button>({.at = {panel.right() - size.width / 2, y},
                 .size = size,
                 .images = withHighlight("btn_orange"),
                 .text = MUI.FOOTBALL_BETTING_CREATE_BET,
                 .fontSize = textSize,
                 .onRelease = [this] { create(); }});
}

void CreateBet::create()
{
    // The bet is put together before close(), while the dropdown can still be asked for its index,
    // and emitted afterwards, so the owner hears of it with the popup already closed. at() throws
    // on an index outside the stakes.
    const protocol::NewFootballBet bet{.footballGameId = game_._id,
                                       .bettingType = kind_,
                                       .money = stakes_.at(stakeBox_->getCurrentIndex()),
                                       .hostChooseTeam = hostChooseTeam_};
    close();
    created.emit(bet);
}

}  // namespace views::football
