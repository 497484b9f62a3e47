/*
 * Signs users in with a Facebook access token, registers accounts without a password and ties
 * existing accounts to a Facebook user. The handlers turn the token into a user id with
 * facebookUserOf and look for an account that carries this id in details.fbUserID. A sign-in needs
 * such an account and passes it to admit, while registering and linking need that there is none.
 */
#include "local_server/Features.h"
#include "local_server/Server.h"
#include "local_server/messages/SignIn.h"
#include "protocol/SignIn.h"

namespace local_server {

using namespace protocol;

namespace {

/// Whose access token this is. Only those of the client's sandbox are good: "sandbox-" and the user's id.
std::optional<std::string> facebookUserOf(std::string_view accessToken)
{
    constexpr std::string_view prefix = "sandbox-";
    // "sandbox-42" gives "42"; the bare prefix names nobody and gives nothing.
    if (!accessToken.starts_with(prefix) || accessToken == prefix)
        return std::nullopt;
    return std::string(accessToken.substr(prefix.size()));
}

Account* linkedAccount(Server& server, const std::string& facebookUser)
{
    for (auto& [name, account] : server.accounts().byName) {
        // fbUserID is empty in an account without a link, and an empty optional equals no string,
        // so such accounts are passed over.
        if (account.details.fbUserID == facebookUser)
            return &account;
    }
    return nullptr;
}

/// Why no account can be tied to this Facebook user, if none can.
std::optional<Error> objectionToLink(Server& server, const std::optional<std::string>& facebookUser)
{
    if (!facebookUser)
        return ERROR.AUTH_TOKEN_EXPIRED;
    // Keeps each Facebook user on one account at most, which linkedAccount counts on when it
    // returns the first match. The user's own account counts too, so linking the same id twice is
    // refused.
    if (linkedAccount(server, *facebookUser))
        return ERROR.EXISTING_ACCOUNT;
    return std::nullopt;
}

void authenticate(const Request& request)
{
    const auto facebookUser = facebookUserOf(request.dataAs<SignInRequest>().fbAccessToken.value_or(""));
    if (!facebookUser)
        return request.fail(ERROR.AUTH_TOKEN_EXPIRED);
    auto* account = linkedAccount(request.server, *facebookUser);
    if (!account)
        return request.fail(ERROR.UNKNOWN_ACCOUNT);
    admit(request, *account);
}

void createUser(const Request& request)
{
    const auto form = request.dataAs<SocialRegistration>();
    const auto facebookUser = facebookUserOf(form.fbAccessToken);
    if (const auto objection = objectionToLink(request.server, facebookUser))
        return request.fail(*objection);
    if (const auto objection = objectionToUsername(request.server, form.username))
        return request.fail(*objection);
    // No password is set, the case for which objectionTo in Profiles.cpp lets an e-mail change
    // through without one.
    request.server.accounts().open(form.username, request.server.now()).details.fbUserID = facebookUser;
    request.succeed();
}

void link(const Request& request)
{
    const auto form = request.dataAs<SocialLink>();
    const auto facebookUser = facebookUserOf(form.fbAccessToken);
    if (!request.user().hasPasswordHash(form.hashedPassword.value_or("")))
        return request.fail(ERROR.INVALID_USERNAME_OR_PASSWORD);
    if (const auto objection = objectionToLink(request.server, facebookUser))
        return request.fail(*objection);
    // Replaces an earlier link, if there was one.
    request.user().details.fbUserID = facebookUser;
    request.succeed();
}

}  // namespace

void addSocialSignIn(Server& server)
{
    server.handle(GROUP.USER, {
                                  {TYPE.SOCIAL_AUTH, authenticate, Access::Anyone},
                                  {TYPE.SOCIAL_REGISTER, createUser, Access::Anyone},
                                  {TYPE.ASSOCIATE_SOCIAL_ACCOUNT, link},
                              });
}

}  // namespace local_server
