#include "core/Sharing.h"

#include "core/Global.h"

namespace core {

void shareOnFacebook(platform::FeedPost post)
{
    auto& social = global().platform.social;
    social.login({global().lifetime(), [&social, post = std::move(post)](const std::optional<std::string>& token) {
                      if (token)
                          social.showFeedDialog(post);
                  }});
}

}  // namespace core
