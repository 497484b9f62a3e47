#pragma once

#include "base/Callback.h"
#include "platform/Service.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FeedPost {
    std::string link;
    std::string title;
    std::string description;
    std::string picture;
    std::optional<std::string> name;  ///< Above the caption; the title stands in without one.
    std::optional<std::string> caption;
};

/// Facebook. Each question is answered once; with nothing when it failed or the user declined.
class Social : public Service {
public:
    using Parameters = std::map<std::string, std::string>;
    using OnText = base::Callback<const std::optional<std::string>&>;
    using OnRecipients = base::Callback<const std::optional<std::vector<std::string>>&>;

    [[nodiscard]] virtual bool isActive() const = 0;

    /// Answers with an access token.
    virtual void login(OnText onToken) = 0;

    /// A graph request with the method GET, such as "me". Answers with JSON text.
    virtual void request(const std::string& path, const Parameters& parameters, OnText onResponse) = 0;

    /// Answers once the dialog has closed, however it closed.
    virtual void showFeedDialog(const FeedPost& post, base::Callback<> onClosed) = 0;

    /// The app-request dialog. Answers with the ids of those to whom the request was sent.
    virtual void showRequestDialog(const std::string& message, const std::vector<std::string>& friendIds,
                                   OnRecipients onSent) = 0;
};

}  // namespace platform
