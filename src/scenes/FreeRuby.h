#pragma once

#include "base/Handle.h"
#include "base/Json.h"
#include "base/Lifetime.h"
#include "engine/Timer.h"
#include "protocol/Facebook.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace views {
class LoadingDialog;
}

namespace scenes {

/// The offers of the free-Ruby box, which go on after the box has hidden and been destroyed.
class FreeRuby {
public:
    /// Opens the store's rating page, and claims the reward a little later.
    void rate();

    void watchVideo();

    /// Gathers the user's invitable Facebook friends, page by page, for the friend picker.
    void inviteFriends();

    /// Sends Facebook's request to the friends, then claims the reward for them and reports those whom Facebook
    /// reached. `onDialogClosed` runs when the request dialog closes, whatever the user did.
    void invite(std::vector<protocol::FacebookFriend> invited, std::function<void()> onDialogClosed);

private:
    void ask(const std::string& path, const std::map<std::string, std::string>& parameters,
             std::function<void(const std::optional<std::string>&)> onResponse);
    void checkAccount(const std::string& facebookId);
    void requestPage(const std::optional<std::string>& cursor);
    void receivePage(const std::optional<std::string>& response);
    void end();

    engine::Timer ratingClaim_;
    std::vector<protocol::FacebookFriend> friends_;
    base::Handle<views::LoadingDialog> waiting_;
    base::Lifetime flow_;   ///< Of the gathering under way.
    base::Lifetime claim_;  ///< Of the reward that waits for its answer.
};

}  // namespace scenes
