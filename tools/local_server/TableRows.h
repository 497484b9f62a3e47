#pragma once

#include "base/Json.h"
#include "local_server/Accounts.h"
#include "local_server/Schedule.h"

#include <chrono>
#include <optional>

namespace local_server {

/// A row needs to know only that there is a password.
inline constexpr auto maskedPassword = "*";

/// What the rows of either game's list show alike: the password as a marker, and the guest and the viewers, each as
/// `brief` makes a player of an account.
template <class Summary, class Viewers, class Brief>
void describeCompany(Summary& summary, const std::optional<std::string>& password, const Account* guest,
                     const Viewers& viewers, const Brief& brief)
{
    if (password)
        summary.password = maskedPassword;
    if (guest)
        summary.guest = brief(*guest);
    for (const Account* viewer : viewers)
        summary.viewers.push_back(base::toJson(brief(*viewer)));
}

/// Terms that a table may have: some time, up to a day, and a stake of nothing or more.
constexpr bool isSensibleGame(Duration time, protocol::Money bet)
{
    return time > Duration::zero() && time <= std::chrono::hours(24) && bet >= 0;
}

}  // namespace local_server
