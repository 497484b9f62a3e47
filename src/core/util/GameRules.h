#pragma once

#include "protocol/Role.h"
#include "protocol/Types.h"

#include <span>
#include <string>
#include <vector>

namespace Util {

[[nodiscard]] bool getDisableValueFromStatusForKickBtn(protocol::GameStatus status);
[[nodiscard]] bool getDisableValueFromStatusForRestartAndResignBtn(protocol::GameStatus status);

/// True when the user must confirm that they want to leave.
[[nodiscard]] bool checkStateForLeavingGame(protocol::Role role, protocol::GameStatus status);

/// Remembers whether the bars of captured pieces are pinned, and saves that at once.
void updateIsPinTopDeathChessBar(bool isPinned);

/// The rank of a piece by its picture's name: 7 for "redchariot" down to 1 for "bluehidden", and 0 for a general.
[[nodiscard]] int getCodeForChessName(std::string_view name);

/// For a game-end reason of GAME_DATA: its name, the words after the loser's name, and a file name for getImagePath.
/// Each is "" for a reason that names no loser.
[[nodiscard]] std::string getReason(int reason);
[[nodiscard]] std::string getReasonForHistory(int reason);
[[nodiscard]] std::string getReasonImageLose(int reason);

/// The file names of getReasonImageLose for all the reasons that have one.
[[nodiscard]] std::vector<std::string> getReasonImagesLose();

/// False when the host is too far below the user for them to play each other.
[[nodiscard]] bool approriateLevel(std::optional<int> userLevel, std::optional<int> hostLevel);

/// The Chinese chess stakes of a room kind of GAME_DATA. Empty for a kind that has none.
[[nodiscard]] std::vector<protocol::Money> stakesOfRoom(std::optional<int> roomType);

/// Whether the user can pay any stake above 0 of the current room.
[[nodiscard]] bool enoughMoneyForNonZeroBet();

/// What the winner of a side bet receives in whole Ruby, as the server pays it: the amount times the take ratio,
/// rounded, less the fee rounded down.
[[nodiscard]] protocol::Money bonusBettingForUserWin(protocol::Money amount, int feePercent);

/// The two tables with the largest `bet`, the larger first, and of equal ones the later. Two tables or fewer come
/// back as they are.
template <class Table>
[[nodiscard]] std::vector<Table> pickUp2BiggestBettingAmountTables(const std::vector<Table>& tables)
{
    if (tables.size() <= 2)
        return tables;
    const Table* best = &tables.front();
    const Table* second = nullptr;
    for (const Table& table : std::span(tables).subspan(1)) {
        if (table.bet >= best->bet)
            second = std::exchange(best, &table);
        else if (!second || table.bet >= second->bet)
            second = &table;
    }
    return {*best, *second};
}

/// The name of a tournament's prize for a rank.
[[nodiscard]] std::string getPrizeText(int rank);

/// The Ruby of all prizes together. An award has a `quantity` and the `money` of each.
template <class Award>
[[nodiscard]] double calculateTotalAward(const std::vector<Award>& awards)
{
    double total = 0;  // No numbers from the server can overflow this.
    for (const Award& award : awards)
        total += static_cast<double>(award.quantity) * static_cast<double>(award.money);
    return total;
}

/// The name in the current language, or else the next best that there is.
[[nodiscard]] std::string getFootballTournamentName(const std::optional<std::string>& nameVn,
                                                    const std::optional<std::string>& nameEN,
                                                    const std::optional<std::string>& nameCN);

}  // namespace Util
