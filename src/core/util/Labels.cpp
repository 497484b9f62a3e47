/*
 * Each function turns a code into a label by comparing it with known constants. The tables are
 * built on every call, so the labels are read from MUI at that moment and not kept from an earlier
 * one.
 */
#include "core/util/Labels.h"

#include "base/Lookup.h"
#include "core/Constants.h"

namespace Util {

using namespace Constants;

std::string getGameName(protocol::GameId game)
{
    const auto name = base::lookUp<std::string>(
        game, {{GAME_ID::CHINESE_CHESS, MUI.CHINESE_CHESS_LABEL}, {GAME_ID::GOMOKU, MUI.GOMOKU_LABEL}});
    // An unknown game becomes an empty text here.
    return name.value_or("");
}

std::string getTransactionText(int filter)
{
    const auto name = base::lookUp<std::string>(filter, {{GAME_DATA.TRANSACTION_ALL, MUI.ALL_TRADE_LABEL},
                                                         {GAME_DATA.TRANSACTION_PAYMENT, MUI.CARD_TRADE_LABEL},
                                                         {GAME_DATA.TRANSACTION_GAME, MUI.WIN_LOSE_TRADE_LABEL}});
    return name.value_or("");
}

std::string getTopTitle(int type)
{
    return type == TOP_PLAYERS_TYPE::MONEY ? MUI.TOP_PLAYER_RUBY_TITLE : MUI.TOP_PLAYER_LEVEL_TITLE;
}

}  // namespace Util
