/*
 * Reads and changes account profiles, for the signed-in client and for whoever types at the
 * console. A client's change has to pass objectionTo before applyChange writes anything, so a
 * refused request leaves the account as it was. The console commands skip those checks and set
 * balance, level or type on the account directly, within the bounds they give to line.number.
 * addProfiles ties both sets to the server.
 */
#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "local_server/messages/SignIn.h"

#include <fmt/core.h>

#include <algorithm>

namespace local_server {

using namespace protocol;

namespace {

constexpr int highestLevel = 10;
// mayWear compares with this as text, so its length also fixes how long a built-in avatar's name
// is: three digits.
constexpr std::string_view lastBuiltInAvatar = "026";

bool looksLikeEmail(std::string_view text)
{
    const auto at = text.find('@');
    return at > 0 && at != text.npos && text.find('.', at + 2) < text.size() - 1 && text.find(' ') == text.npos;
}

bool mayWear(const Account& account, const std::string& avatar)
{
    // With equal lengths and digits alone, text order is number order: "007" and "026" pass, while
    // "027" has to be in the account's avatarList.
    const bool builtIn = avatar.size() == lastBuiltInAvatar.size() && avatar <= lastBuiltInAvatar &&
                         avatar.find_first_not_of("0123456789") == avatar.npos;
    return builtIn || (account.details.avatarList && std::ranges::count(*account.details.avatarList, avatar) > 0);
}

std::optional<Error> objectionToEmail(const Request& request, const std::string& email)
{
    if (!looksLikeEmail(email))
        return ERROR.INVALID_EMAIL_FORMAT;
    for (const auto& [name, account] : request.server.accounts().byName) {
        // An address held by the user's own account, verified or not, gets a different error from
        // one held by somebody else.
        if (account.details.email == email || account.details.unverifiedEmail == email)
            return &account == &request.user() ? ERROR.NEW_EMAIL_DUPLICATED : ERROR.EXISTING_EMAIL_ADDRESS;
    }
    return std::nullopt;
}

std::optional<Error> objectionTo(const ProfileChange& change, const Request& request)
{
    const auto& user = request.user();
    const auto hash = change.hashedPassword.value_or("");
    if (change.newPassword && !user.hasPasswordHash(hash))
        return ERROR.INVALID_USERNAME_OR_PASSWORD;
    // An account that only Facebook opens has no password to give for a new e-mail address.
    if (change.email && !user.passwordDigest.empty() && !user.hasPasswordHash(hash))
        return ERROR.INVALID_USERNAME_OR_PASSWORD;
    if (change.newPassword && !isAcceptablePassword(*change.newPassword))
        return ERROR.VALIDATION_FAILED;
    if (change.avatar && !mayWear(user, *change.avatar))
        return ERROR.VALIDATION_FAILED;
    return change.email ? objectionToEmail(request, *change.email) : std::nullopt;
}

ProfileChangeAnswer applyChange(const ProfileChange& change, Account& user)
{
    ProfileChangeAnswer answer;
    const auto update = [&](const char* name, const std::optional<std::string>& value, auto& target) {
        if (value) {
            target = *value;
            answer.updatedFields.emplace_back(name);
        }
    };
    // A new address goes to unverifiedEmail, and details.email keeps the old one.
    update("email", change.email, user.details.unverifiedEmail);
    update("avatar", change.avatar, user.avatar);
    update("fullname", change.fullname, user.details.fullname);
    update("phone", change.phone, user.details.phone);
    update("userId", change.userId, user.details.userId);
    if (change.newPassword) {
        user.setPassword(*change.newPassword);
        // Setting a new password also ends the demand to change it.
        user.details.isRequiredChangePassword.reset();
        answer.updatedFields.emplace_back("newPassword");
    }
    return answer;
}

void updateProfile(const Request& request)
{
    const auto change = request.dataAs<ProfileChange>();
    if (const auto objection = objectionTo(change, request))
        return request.fail(*objection);
    request.succeed(applyChange(change, request.user()));
}

void listUsers(CommandLine& line)
{
    line.output = "Users:";
    for (const auto& [name, account] : line.server.accounts().byName) {
        line.output += fmt::format("\n  {:<14}level {:<4}{:>14} Ruby{}", name, account.chess.level, account.money,
                                   line.server.connections().of(name) ? "  online" : "");
    }
}

void setRuby(CommandLine& line)
{
    auto& account = line.account();
    account.money = line.number(0, mostMoney);
    announceStanding(line.server, account);
}

void setLevel(CommandLine& line)
{
    auto& account = line.account();
    // The level decides which rooms joinRoom opens without a key; at 0, suitsLevel finds none
    // suitable.
    account.chess.level = static_cast<int>(line.number(0, highestLevel));
}

void setType(CommandLine& line)
{
    auto& account = line.account();
    account.type = static_cast<int>(line.number(GAME_DATA.REGULAR, GAME_DATA.VIP2));
    announceStanding(line.server, account);
}

}  // namespace

void addProfiles(Server& server)
{
    server.handle(GROUP.USER,
                  {
                      {TYPE.GET_PROFILE, [](const Request& request) { request.succeed(request.user().profile()); }},
                      {TYPE.UPDATE_PROFILE, updateProfile},
                  });
    server.console().add({
        {"users", "list the accounts", listUsers},
        {"ruby USER AMOUNT", "set the balance", setRuby},
        {"level USER LEVEL", "set the Chinese chess level", setLevel},
        {"type USER 0|1|2", "set the account type: regular, VIP, VIP plus", setType},
    });
}

}  // namespace local_server
