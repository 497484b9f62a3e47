/*
 * Tells which notices end the session for the history screens, and takes the user back to the
 * screen named in the cookies.
 */
#include "scenes/chinese_chess/history/Returns.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "scenes/Navigation.h"

#include <algorithm>

namespace scenes::chess {

using namespace Constants;

bool endsSession(const core::Notice& notice)
{
    return notice == core::UserNotice::LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION ||
           notice == core::NetworkNotice::TOKEN_IS_INVALID || notice == core::NetworkNotice::UNSUPPORTED_CLIENT_VERSION;
}

bool returnToStoredScene()
{
    // The exchange empties the cookie before the name is checked, so a refused name is forgotten
    // too. Rooms are refused even when they are registered screens.
    const auto stored = std::exchange(global().cookies.previousScence, std::nullopt).value_or("");
    const std::array rooms{SCR_CHINESE_CHESS_HOST, SCR_CHINESE_CHESS_GUEST, SCR_CHINESE_CHESS_VIEWER};
    const auto screens = sceneManager().names();
    if (stored.empty() || std::ranges::count(rooms, stored) > 0 || std::ranges::count(screens, stored) == 0)
        return false;
    fadeTo(stored);
    return true;
}

}  // namespace scenes::chess
