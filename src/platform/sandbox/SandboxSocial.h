#pragma once

#include "platform/Social.h"
#include "platform/sandbox/Sheets.h"

#include <optional>

namespace platform::sandbox {

/// A network of two accounts who share a few pages of friends. The login's sheet offers "An", "Binh" and "Cancel"; an
/// account's access token is "sandbox-" and its id. The request dialog offers "Send" and "Cancel", the feed "Close".
class SandboxSocial : public Social {
public:
    SandboxSocial(ShowSheet show, Post post);

    [[nodiscard]] bool isActive() const override { return true; }
    void login(OnText onToken) override;
    void request(const std::string& path, const Parameters& parameters, OnText onResponse) override;
    void showFeedDialog(const FeedPost& post, base::Callback<> onClosed) override;
    void showRequestDialog(const std::string& message, const std::vector<std::string>& friendIds,
                           OnRecipients onSent) override;

    [[nodiscard]] const std::vector<FeedPost>& posts() const { return posts_; }

    /// How many friends the accounts have, in pages of the `limit` asked for.
    std::size_t friendCount = 12;

    /// When set, a page holds this many friends, whatever `limit` was asked for.
    std::optional<std::size_t> pageSize;

private:
    [[nodiscard]] std::optional<std::string> answer(const std::string& path, const Parameters& parameters) const;

    Sheets sheets_;
    std::string userId_;
    std::vector<FeedPost> posts_;
};

}  // namespace platform::sandbox
