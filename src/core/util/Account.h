#pragma once

#include "protocol/Conversations.h"
#include "protocol/Profile.h"
#include "protocol/VipAccount.h"

namespace Util {

/// Applies the server's profile to the user record and saves that. Personal data that the profile lacks is erased;
/// the name, avatar, Ruby, levels and VIP standing stay unless the profile has new ones.
void setProfile(const std::optional<protocol::Profile>& profile);

/// Call before `username` signs in. If that is another user, forgets the last one's record, choices and notifications.
void clearCookiesData(std::string_view username);

/// Whether an account type unlocks a feature code of GAME_DATA.
[[nodiscard]] bool isActiveFeature(std::optional<int> type, const protocol::VipFeatures& features, int feature);

/// The same for the signed-in user. False until the server has sent the VIP rules.
[[nodiscard]] bool isActiveFeature(int feature);

/// Games by their position in a list of levels: 1 is Chinese chess and 2 is Caro. Any other gives "" and 0.
[[nodiscard]] std::string getExperienceGameCategory(int position);
[[nodiscard]] int getExperienceGameLevel(int position);

/// In the current language; "" outside 1 to 10.
[[nodiscard]] std::string getLevelTitle(int level);

/// The messages of a conversation that the user has not seen; 0 when the conversation does not count what they saw.
[[nodiscard]] int countNewMessages(const protocol::Conversation& conversation);

/// The number of conversations with messages that the user has not seen.
[[nodiscard]] int countTotalNewMessage(const std::vector<protocol::Conversation>& conversations);

/// The name of a province by its number, 1 to 62. The next two have none; any other number gives the first.
[[nodiscard]] std::string getCityAndProvine(int city);

}  // namespace Util
