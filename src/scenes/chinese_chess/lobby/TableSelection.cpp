/*
 * Chooses which waiting tables to offer, puts tables in order and tells which hosts are out of the
 * user's reach, all from the user's money and level.
 */
#include "scenes/chinese_chess/lobby/TableSelection.h"

#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Account.h"
#include "core/util/GameRules.h"
#include "views/TableTexts.h"

#include <algorithm>

namespace scenes::chess {
namespace {

using protocol::chess::TableSummary;

constexpr double stakesPerFortune = 100;
constexpr double highestBound = 100'000;

constexpr int levelGap = 2;
constexpr int highestLevelTooLow = 3;

int ownLevel()
{
    return Util::getExperienceGameLevel(1);
}

}  // namespace

Tables tablesWorthPlaying(Tables tables)
{
    if (!Util::enoughMoneyForNonZeroBet())
        return tables;
    // With 500,000 the bound is 5,000, and a bet of exactly 5,000 stays. From 10,000,000 upwards
    // it remains 100,000.
    const double bound = std::min(static_cast<double>(global().user.money) / stakesPerFortune, highestBound);
    const auto isTrifling = [bound](const TableSummary& table) { return static_cast<double>(table.bet) < bound; };
    // Tested before anything is erased, so the fallback still has tables to pick from. An empty
    // list passes this test as well.
    if (std::ranges::all_of(tables, isTrifling))
        return Util::pickUp2BiggestBettingAmountTables(tables);
    std::erase_if(tables, isTrifling);
    return tables;
}

Tables sortTableList(Tables tables)
{
    std::ranges::sort(tables, [](const TableSummary& a, const TableSummary& b) {
        return a.bet != b.bet ? a.bet > b.bet : views::tableNumberText(a.number) < views::tableNumberText(b.number);
    });
    return tables;
}

bool isOffLimits(const TableSummary& table)
{
    // A host without a known level counts as level 1.
    return !Util::approriateLevel(ownLevel(), table.host.level.value_or(1));
}

std::string offLimitsText()
{
    // Level 4 gives 2, while level 10 would give 8 and is held at 3.
    return base::formatPattern(Constants::MUI.INAPPRORIATE_LIMIT_LABEL, ownLevel(),
                               std::min(ownLevel() - levelGap, highestLevelTooLow));
}

}  // namespace scenes::chess
