/*
 * Tells from the current scene's name whether it is a Chinese chess or a Caro room, be it the
 * host's, a guest's or a viewer's.
 */
#include "views/ChessRoom.h"

#include "core/constants/Screens.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

#include <string>

namespace views {
namespace {

bool isCaroRoom(std::string_view screen)
{
    return screen == Constants::SCR_GOMOKU_HOST || screen == Constants::SCR_GOMOKU_GUEST ||
           screen == Constants::SCR_GOMOKU_VIEWER;
}

std::string currentScreen()
{
    return engine::runtime().scenes().screenName();
}

}  // namespace

bool isChineseChessRoom(std::string_view screen)
{
    return screen == Constants::SCR_CHINESE_CHESS_HOST || screen == Constants::SCR_CHINESE_CHESS_GUEST ||
           screen == Constants::SCR_CHINESE_CHESS_VIEWER;
}

bool isInChineseChessRoom()
{
    // The temporary string lives until the call has returned, so the view made from it stays
    // valid.
    return isChineseChessRoom(currentScreen());
}

bool isInGameRoom()
{
    const auto screen = currentScreen();
    return isChineseChessRoom(screen) || isCaroRoom(screen);
}

}  // namespace views
