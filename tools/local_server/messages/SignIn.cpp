/*
 * Creates accounts, signs users in and out, and bars them on command. Both the password sign-in
 * here and the Facebook one end in admit, which replaces the account's previous session, grants
 * the daily bonus when it is due and hands out the new token. objectionToUsername and
 * isAcceptablePassword hold the rules for names and passwords that other handlers share.
 */
#include "local_server/messages/SignIn.h"

#include "base/Utf8.h"
#include "local_server/Features.h"
#include "local_server/Ledger.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "protocol/SignIn.h"

namespace local_server {

using namespace protocol;

namespace {

constexpr std::size_t shortestUsername = 4;
constexpr std::size_t longestUsername = 12;
constexpr std::size_t shortestPassword = 6;

void signOut(Server& server, Account& account)
{
    account.revokeToken();
    server.connections().unbind(account.username);
}

void createUser(const Request& request)
{
    const auto form = request.dataAs<Registration>();
    if (const auto objection = objectionToUsername(request.server, form.username))
        return request.fail(*objection);
    if (!isAcceptablePassword(form.password))
        return request.fail(ERROR.VALIDATION_FAILED);
    // Registration gives out no token; the new user signs in afterwards through authenticate.
    request.server.accounts().open(form.username, request.server.now()).setPassword(form.password);
    request.succeed();
}

void authenticate(const Request& request)
{
    const auto credentials = request.dataAs<SignInRequest>();
    auto* account = request.server.accounts().find(credentials.username.value_or(""));
    // An unknown name and a wrong password get the same error, so the answer does not tell which
    // it was.
    if (!account || !account->hasPasswordHash(credentials.hashedPassword.value_or("")))
        return request.fail(ERROR.INVALID_USERNAME_OR_PASSWORD);
    admit(request, *account);
}

/// No e-mail goes out, so the password stays as it is.
void resetPassword(const Request& request)
{
    const auto email = request.dataAs<PasswordReset>().email;
    for (const auto& [name, account] : request.server.accounts().byName) {
        // An address that is not verified yet is enough to find the account.
        if (account.details.email == email || account.details.unverifiedEmail == email) {
            request.server.log(name + " would be sent a new password");
            return request.succeed();
        }
    }
    request.fail(ERROR.EMAIL_NOT_FOUND);
}

void logOff(const Request& request)
{
    // The answer goes out first, while the user's connection is still bound and the token still
    // holds.
    request.succeed();
    signOut(request.server, request.user());
}

void registerByCommand(CommandLine& line)
{
    const auto username = line.word();
    const auto password = line.word();
    // refuse has to leave this function by itself, since no return follows it; otherwise open
    // would run for a rejected name.
    if (objectionToUsername(line.server, username))
        CommandLine::refuse("that name is taken or not allowed");
    line.server.accounts().open(username, line.server.now()).setPassword(password);
}

void disable(CommandLine& line)
{
    auto& account = line.account();
    // admit checks this flag until the enable command clears it. Revoking the token alone, as
    // invalidate does, would let the user sign in again at once.
    account.disabled = true;
    account.revokeToken();
}

}  // namespace

std::optional<Error> objectionToUsername(Server& server, std::string_view username)
{
    if (username.find(' ') != std::string_view::npos)
        return ERROR.NO_SPACE_IN_USERNAME;
    // A name with an invisible or reordering character could pass for another.
    if (base::utf8::holdsControlOrFormat(username))
        return ERROR.USERNAME_PATTERN_ILLEGAL;
    // Counted by base::utf8::length and not by size(), which would count bytes; 4 and 12
    // themselves are allowed.
    if (const auto length = base::utf8::length(username); length < shortestUsername || length > longestUsername)
        return ERROR.INVALID_USERNAME_LENGTH;
    // The client names files after its user.
    if (username.find_first_of("/\\") != std::string_view::npos)
        return ERROR.VALIDATION_FAILED;
    if (server.accounts().find(username))
        return ERROR.EXISTING_ACCOUNT;
    return std::nullopt;
}

bool isAcceptablePassword(std::string_view password)
{
    return base::utf8::length(password) >= shortestPassword;
}

void admit(const Request& request, Account& account)
{
    if (account.disabled)
        return request.fail(ERROR.USER_IS_DISABLED_BY_ADMIN);

    auto& server = request.server;
    // The notice is addressed by username, so it has to go before signOut unbinds the older
    // session from that name.
    server.push(account.username, GROUP.USER, TYPE.LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION);
    signOut(server, account);

    SignInAnswer data{
        .serverVersion = "local", .payment = server.state<Offer>().payment, .options = terms::gameOptions()};
    if (account.claimDailyBonus(server.now())) {
        adjustMoney(server, account, terms::dailyLoginBonus, GAME_DATA.BONUS);
        data.dailyLoginBonus = terms::dailyLoginBonus;
    }
    // Taken after the bonus, so that the profile shows the account as the bonus left it.
    data.profile = account.profile();
    forgetUntoldBalances(server, account);

    auto answer = request.answer(CODE.SUCCESSFUL_REQUEST, base::toJson(data));
    // Issued after signOut, whose revokeToken would otherwise end this token as well.
    answer.token = account.issueToken();
    request.reply(answer);
}

void addSignIn(Server& server)
{
    server.handle(GROUP.USER, {
                                  {TYPE.CREATE_NEW_USER, createUser, Access::Anyone},
                                  {TYPE.AUTHENTICATE_USER, authenticate, Access::Anyone},
                                  {TYPE.REQUEST_TO_RESET_PASSWORD, resetPassword, Access::Anyone},
                                  {TYPE.LOGOFF_USER, logOff},
                              });
    server.console().add({
        {"register USER PASSWORD", "make an account", registerByCommand},
        {"invalidate USER", "end the user's token", [](CommandLine& line) { line.account().revokeToken(); }},
        {"disable USER", "bar the user from signing in", disable},
        {"enable USER", "lift the bar", [](CommandLine& line) { line.account().disabled = false; }},
    });
}

}  // namespace local_server
