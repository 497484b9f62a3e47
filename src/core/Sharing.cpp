/*
 * Chains the login and the feed dialog, with the login's callback tied to the global lifetime and
 * not to a screen's.
 */
#include "core/Sharing.h"

#include "core/Global.h"

namespace core {

void shareOnFacebook(platform::FeedPost post, base::Callback<> onEnded)
{
    auto& social = global().platform.social;
    social.login(
        {global().lifetime(), [&social, post = std::move(post), onEnded](const std::optional<std::string>& token) {
             if (token)
                 social.showFeedDialog(post, onEnded);
             else
                 onEnded();
         }});
}

}  // namespace core
