/*
 * Numbers the tabs of two screens, counting from 1.
 */
#pragma once

namespace Constants {

enum class FOLLOW_CONVERSATION_TABS { FOLLOW = 1, CONVERSATION };
enum class FOOTBALL_ACTIVE_TAB { COMMING = 1, ENDED };

}  // namespace Constants
