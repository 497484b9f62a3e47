#include "platform/sandbox/SandboxSocial.h"

#include "base/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace platform::sandbox {
namespace {

using base::Json;

constexpr std::array friendNames{"Chi Nguyễn", "Dũng Trần", "Giang Lê", "Hà Phạm",     "Khoa Võ",     "Linh Đặng",
                                 "Mei Chen",   "Nam Bùi",   "Oanh Đỗ",  "Peter Novak", "Quỳnh Hoàng", "王小明"};
constexpr std::size_t friendsPerPage = 8;  ///< When the request asks for no `limit`.
constexpr std::size_t firstFriendId = 2001;

/// A cursor is the number of friends before its page. It may come in the path's query or as a parameter.
/// A number named in the path's query or among the parameters, such as a cursor; nothing when neither names it.
std::optional<std::size_t> numberOf(std::string_view name, const std::string& path,
                                    const Social::Parameters& parameters)
{
    const auto inQuery = std::string(name) + "=";
    std::string_view text;
    if (const auto given = parameters.find(std::string(name)); given != parameters.end())
        text = given->second;
    else if (const auto at = path.find(inQuery); at != std::string::npos)
        text = std::string_view(path).substr(at + inQuery.size());
    else
        return std::nullopt;

    std::size_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// Past the named ones, friends take a name again with a number.
std::string friendName(std::size_t index)
{
    const std::string name = friendNames[index % friendNames.size()];
    return index < friendNames.size() ? name : fmt::format("{} {}", name, index / friendNames.size() + 1);
}

/// A cursor is the number of friends before its page.
Json friendsPage(std::size_t first, std::size_t limit, std::size_t count)
{
    const auto end = std::min(first + std::max<std::size_t>(limit, 1), count);
    Json::Array friends;
    for (auto index = first; index < end; ++index) {
        const auto id = std::to_string(firstFriendId + index);
        const auto url = Json::object({{"url", "http://web.velmarind.example/sandbox/friends/" + id + ".png"}});
        friends.push_back(
            Json::object({{"id", id}, {"name", friendName(index)}, {"picture", Json::object({{"data", url}})}}));
    }

    auto page = Json::object({{"data", Json::array(std::move(friends))}});
    if (end < count)
        page.set("paging", Json::object({{"cursors", Json::object({{"after", std::to_string(end)}})}}));
    return page;
}

}  // namespace

SandboxSocial::SandboxSocial(ShowSheet show, Post post) : sheets_("Facebook", std::move(show), std::move(post)) {}

void SandboxSocial::login(OnText onToken)
{
    const auto signInAs = [&](const std::string& id) {
        return [this, id, onToken] {
            userId_ = id;
            onToken("sandbox-" + id);
        };
    };
    sheets_.ask("Sign in with a make-believe account.",
                {{"An", signInAs("1001")}, {"Binh", signInAs("1002")}, {"Cancel", [onToken] { onToken({}); }}});
}

void SandboxSocial::request(const std::string& path, const Parameters& parameters, OnText onResponse)
{
    sheets_.later([onResponse, response = answer(path, parameters)] { onResponse(response); });
}

void SandboxSocial::showFeedDialog(const FeedPost& post, base::Callback<> onClosed)
{
    posts_.push_back(post);
    sheets_.ask(fmt::format("This would be shared:\n{}\n{}\n{}", post.title, post.description, post.link),
                {{"Close", [onClosed] { onClosed(); }}});
}

void SandboxSocial::showRequestDialog(const std::string& message, const std::vector<std::string>& friendIds,
                                      OnRecipients onSent)
{
    // Without ids the user would pick the friends in the dialog itself.
    const std::string whom = friendIds.empty() ? "your friends" : fmt::format("{} of your friends", friendIds.size());
    sheets_.ask(fmt::format("Send this to {}?\n{}", whom, message),
                {{"Send", [onSent, friendIds] { onSent(friendIds); }}, {"Cancel", [onSent] { onSent({}); }}});
}

std::optional<std::string> SandboxSocial::answer(const std::string& path, const Parameters& parameters) const
{
    if (userId_.empty())
        return std::nullopt;
    if (path == "me")
        return Json::object({{"id", userId_}}).dump();
    if (path.starts_with("me/invitable_friends"))
        return friendsPage(std::min(numberOf("after", path, parameters).value_or(0), friendCount),
                           pageSize.value_or(numberOf("limit", path, parameters).value_or(friendsPerPage)), friendCount)
            .dump();
    return std::nullopt;
}

}  // namespace platform::sandbox
