/*
 * Checks what the user types, records or drops his credentials and puts registration errors into
 * words. The functions keep no state of their own: they work on the shared user, network and
 * settings in `global()`. `rememberUser` and `forgetPasswordSignIn` are opposites over the same
 * user fields, so a credential that one sets has to be dropped by the other.
 */
#include "scenes/sign_in/Steps.h"

#include "base/Lookup.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/Media.h"
#include "core/Network.h"
#include "core/util/Account.h"
#include "engine/Codecs.h"
#include "scenes/Refusals.h"
#include "views/InputChecks.h"

namespace scenes::sign_in {
namespace {

using namespace Constants;

// An error outside the table gets the general service text, so the caller has something to show
// for any code.
std::string registrationFailureText(protocol::Error error)
{
    return base::lookUp<std::string>(error, {{ERROR.EXISTING_ACCOUNT, MUI.EXISTING_ACCOUNT_LABEL},
                                             {ERROR.VALIDATION_FAILED, MUI.VALIDATION_FAILED_LABEL},
                                             {ERROR.NO_SPACE_IN_USERNAME, MUI.NO_SPACE_IN_USERNAME_LABEL},
                                             {ERROR.INVALID_USERNAME_LENGTH, MUI.INVALID_USERNAME_LENGTH_LABEL},
                                             {ERROR.USERNAME_PATTERN_ILLEGAL, MUI.USERNAME_PATTERN_ILLEGAL},
                                             {ERROR.EXISTING_EMAIL_ADDRESS, MUI.EXISTING_EMAIL_ADDRESS_LABEL},
                                             {ERROR.INVALID_EMAIL_FORMAT, MUI.INVALID_EMAIL_FORMAT_LABEL}})
        .value_or(MUI.SERVICE_ERROR_LABEL);
}

}  // namespace

void goOffline(core::CloseReason reason)
{
    // Cleared before the close, so that whatever runs during it already finds the user signed out.
    global().network->isAuth = false;
    global().network->tcpClose(reason);
    if (global().settings.music)
        global().media->stopMusic();
}

bool acceptUsername(std::string_view username)
{
    return views::acceptInput(Util::verifyUsername(username), MUI.PLEASE_INPUT_USERNAME_LABEL,
                              MUI.USERNAME_LENGTH_IS_NOT_CORRECT_LABEL, MUI.USERNAME_PATTERN_ILLEGAL);
}

bool acceptPassword(std::string_view password)
{
    return views::acceptInput(Util::verifyPassword(password), MUI.PLEASE_INPUT_PASSWORD_LABEL,
                              MUI.PASSWORD_LENGTH_IS_NOT_ENOUGH_LABEL);
}

void rememberUser(const std::string& username, const std::string& password)
{
    // Runs while `user` still holds the previous name and password, ahead of the assignments
    // below.
    Util::clearCookiesData(username);
    auto& user = global().user;
    user.username = username;
    user.password = password;
    // Derived from the password just stored. The two must change together, or the hash would
    // belong to another password.
    user.hashedPassword = engine::md5Hex(password);
}

void forgetPasswordSignIn()
{
    auto& user = global().user;
    user.username.clear();
    // Reset rather than emptied, so that both read as absent and not as an empty password.
    user.password.reset();
    user.hashedPassword.reset();
    global().suggestUserChangePass = false;
}

void reportRegistrationFailure(protocol::Error error)
{
    reportRefusal(registrationFailureText(error));
}

}  // namespace scenes::sign_in
