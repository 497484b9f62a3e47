#include "views/ChessRoom.h"

#include "core/constants/Screens.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace views {

bool isInChineseChessRoom()
{
    const std::string screen = engine::runtime().scenes().screenName();
    return screen == Constants::SCR_CHINESE_CHESS_HOST || screen == Constants::SCR_CHINESE_CHESS_GUEST ||
           screen == Constants::SCR_CHINESE_CHESS_VIEWER;
}

}  // namespace views
