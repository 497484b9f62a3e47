#include "views/ChessRoom.h"

#include "core/constants/Screens.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace views {

bool isChineseChessRoom(std::string_view screen)
{
    return screen == Constants::SCR_CHINESE_CHESS_HOST || screen == Constants::SCR_CHINESE_CHESS_GUEST ||
           screen == Constants::SCR_CHINESE_CHESS_VIEWER;
}

bool isInChineseChessRoom()
{
    return isChineseChessRoom(engine::runtime().scenes().screenName());
}

}  // namespace views
