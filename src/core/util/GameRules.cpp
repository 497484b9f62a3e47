/*
 * Holds rules around a game: when it may be left, how its end is worded, who may meet whom, and
 * what stakes and winnings apply. The answers draw on shared state, namely the saved settings, the
 * user, the current room and the texts of the current language. The functions on lost games share
 * one table, searched by findLoseReason.
 */
#include "core/util/GameRules.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/constants/Kinds.h"
#include "core/records/Storage.h"

#include <algorithm>
#include <cmath>

namespace Util {
namespace {

using Constants::GAME_DATA;
using Constants::GAME_STATUS;
using Constants::MUI;
using core::Language;
using core::Texts;
using protocol::GameData;
using protocol::Money;

/// Users above this level may play the same hosts as those at it.
constexpr int highestMatchedLevel = 4;

/// The winner's share of a stake for which the server has named none.
constexpr double defaultTakeRatio = 0.9;

// Holds pointers to members instead of values, so the table can be constant while codes and texts
// are read from GAME_DATA and MUI at the time of the call.
struct LoseReason {
    int GameData::*code;
    std::string Texts::*text;
    std::string Texts::*historyText;
    const char* picture;
};

constexpr LoseReason loseReasons[] = {
    {&GameData::QUIT, &Texts::QUIT_LABEL, &Texts::HISTORY_QUIT_LABEL, "opponentleft"},
    {&GameData::CHECKMATED, &Texts::CHECKMATED_LABEL, &Texts::HISTORY_CHECKMATED_LABEL, "checkmated"},
    {&GameData::STALEMATED, &Texts::STALEMATED_LABEL, &Texts::HISTORY_STALEMATED_LABEL, "stalemated"},
    {&GameData::TIME_UP, &Texts::TIME_UP_LABEL, &Texts::HISTORY_TIME_UP_LABEL, "timeup"},
    {&GameData::RESIGNED, &Texts::RESIGNED_LABEL, &Texts::HISTORY_RESIGNED_LABEL, "resigned"},
    {&GameData::DISCONNECTED, &Texts::DISCONNECTED_LABEL, &Texts::HISTORY_DISCONNECTED_LABEL, "disconnected"},
};

const LoseReason* findLoseReason(int code)
{
    // The projection reads the row's code out of GAME_DATA. If two rows had the same code, the
    // earlier one would be found.
    const auto* found = std::ranges::find(loseReasons, code, [](const LoseReason& row) { return GAME_DATA.*row.code; });
    return found == std::end(loseReasons) ? nullptr : found;
}

const protocol::GameSettings& chessSettings()
{
    return global().cookies.settingsOf(Constants::GAME_ID::CHINESE_CHESS);
}

}  // namespace

bool getDisableValueFromStatusForKickBtn(protocol::GameStatus status)
{
    return status == GAME_STATUS.NEW || status == GAME_STATUS.PLAYING;
}

bool getDisableValueFromStatusForRestartAndResignBtn(protocol::GameStatus status)
{
    // A status of NEW gives true here as well as in getDisableValueFromStatusForKickBtn; PLAYING
    // is where the two differ.
    return status != GAME_STATUS.PLAYING;
}

bool checkStateForLeavingGame(protocol::Role role, protocol::GameStatus status)
{
    return status == GAME_STATUS.PLAYING && role != protocol::Role::Viewer;
}

void updateIsPinTopDeathChessBar(bool isPinned)
{
    global().cookies.isPinTopBar = isPinned;
    core::saveCookies();
}

int getCodeForChessName(std::string_view name)
{
    int rank = 0;
    // The place in this list is the rank, so its order matters: "blueadvisor" matches in the third
    // round and gives 3. The whole name must match, without a file extension.
    for (const std::string kind : {"hidden", "soldier", "advisor", "elephant", "horse", "cannon", "chariot"}) {
        ++rank;
        if (name == "red" + kind || name == "blue" + kind)
            return rank;
    }
    return 0;
}

std::string getReason(int reason)
{
    const LoseReason* found = findLoseReason(reason);
    return found ? MUI.*found->text : "";
}

std::string getReasonForHistory(int reason)
{
    const LoseReason* found = findLoseReason(reason);
    return found ? MUI.*found->historyText : "";
}

std::string getReasonImageLose(int reason)
{
    const LoseReason* found = findLoseReason(reason);
    if (!found)
        return "";
    // Chinese shares the picture without a suffix with Vietnamese: "timeup.png", against
    // "timeup_en.png" in English.
    return std::string(found->picture) + (core::currentLanguage() == Language::English ? "_en.png" : ".png");
}

std::vector<std::string> getReasonImagesLose()
{
    std::vector<std::string> pictures;
    for (const LoseReason& reason : loseReasons)
        pictures.push_back(getReasonImageLose(GAME_DATA.*reason.code));
    return pictures;
}

bool approriateLevel(std::optional<int> userLevel, std::optional<int> hostLevel)
{
    // An unknown level on either side lets the game go ahead. Otherwise the host may be one level
    // below the user, whose level counts as 4 at most: a user at 7 can meet a host at 3, but not
    // one at 2. The sum is made in 64 bits so that the largest int cannot overflow.
    return !userLevel || !hostLevel || std::min(*userLevel, highestMatchedLevel) <= std::int64_t{*hostLevel} + 1;
}

std::vector<Money> stakesOfRoom(std::optional<int> roomType)
{
    using enum Constants::RoomKind;
    // An unknown kind is treated like a tournament, and both end with the empty list.
    switch (Constants::roomKindOf(roomType).value_or(Tournament)) {
    case Beginner: return chessSettings().beginerBet;
    case Amateur: return chessSettings().amatuerBet;
    case Professional: return chessSettings().professionalBet;
    case Master: return chessSettings().masterBet;
    case Tournament: break;
    }
    return {};
}

bool enoughMoneyForNonZeroBet()
{
    // A stake of 0 must not count, since everyone could pay it. A room without stakes gives false.
    const auto isAffordable = [](Money stake) { return stake > 0 && stake <= global().user.money; };
    return std::ranges::any_of(stakesOfRoom(global().roomType), isAffordable);
}

Money bonusBettingForUserWin(Money amount, int feePercent)
{
    const auto& ratios = chessSettings().takeRatios;
    const auto found = std::ranges::find(ratios, amount, &protocol::TakeRatio::amount);
    // A ratio applies to exactly its own amount; amounts in between are not interpolated but get
    // the default.
    const double ratio = found == ratios.end() ? defaultTakeRatio : found->ratio;
    const Money winnings = std::llround(static_cast<double>(amount) * ratio);
    // The fee is taken from the rounded winnings, and multiplying before dividing keeps its
    // fraction until the end. An amount of 1000 at 0.9 with a fee of 5 percent gives 900 - 45 =
    // 855. An amount of 15 gives 13.5, rounded to 14, and a fee of 70 / 100, which is 0.
    return winnings - winnings * feePercent / 100;
}

std::string getPrizeText(int rank)
{
    switch (rank) {
    case 1: return MUI.PRIZE_LABEL_1;
    case 2: return MUI.PRIZE_LABEL_2;
    case 3: return MUI.PRIZE_LABEL_3;
    // Takes in every rank but 1 to 3, including 0 and negative ones.
    default: return MUI.PRIZE_LABEL_LOWEST;
    }
}

std::string getFootballTournamentName(const std::optional<std::string>& nameVn,
                                      const std::optional<std::string>& nameEN,
                                      const std::optional<std::string>& nameCN)
{
    // The order is English, Vietnamese, Chinese, then "". In Vietnamese without a Vietnamese name,
    // this gives the English one, or else the Chinese. A name that is present but empty counts as
    // a name and ends the search.
    std::string fallback = nameEN.value_or(nameVn.value_or(nameCN.value_or("")));
    switch (core::currentLanguage()) {
    case Language::Vietnamese: return nameVn.value_or(fallback);
    case Language::Chinese: return nameCN.value_or(fallback);
    case Language::English: break;
    }
    return fallback;
}

}  // namespace Util
