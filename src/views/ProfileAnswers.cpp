#include "views/ProfileAnswers.h"

#include "base/Lookup.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/MessageBar.h"

#include <algorithm>

namespace views {
namespace {

using Constants::ERROR, Constants::MUI;

std::optional<std::string> successText(std::string_view updatedField)
{
    return base::lookUp<std::string>(updatedField, {{"email", MUI.CHECK_INSTRUCTION_ON_NEW_EMAIL_LABEL},
                                                    {"newPassword", MUI.CHANGE_SUCCESSFULLY_LABEL},
                                                    {"avatar", MUI.CHANGE_SUCCESSFULLY_LABEL}});
}

std::optional<std::string> failureText(protocol::Error error)
{
    return base::lookUp<std::string>(error,
                                     {{ERROR.INVALID_USERNAME_OR_PASSWORD, MUI.CURRENT_PASSWORD_IS_INVALID_LABEL},
                                      {ERROR.VALIDATION_FAILED, MUI.VALIDATION_FAILED_LABEL},
                                      {ERROR.EXISTING_EMAIL_ADDRESS, MUI.EXISTING_EMAIL_ADDRESS_LABEL},
                                      {ERROR.INVALID_EMAIL_FORMAT, MUI.INVALID_EMAIL_FORMAT_LABEL},
                                      {ERROR.NEW_EMAIL_DUPLICATED, MUI.NEW_EMAIL_DUPLICATED_LABEL}});
}

std::vector<std::string> updatedFields(const protocol::ServerMessage& answer)
{
    if (!answer.succeeded())
        return {};
    return answer.dataAs<protocol::ProfileChangeAnswer>().updatedFields;
}

void show(const std::optional<std::string>& text)
{
    if (text)
        global().messageBarView->show(*text);
}

}  // namespace

bool confirms(const protocol::ServerMessage& answer, std::string_view field)
{
    return std::ranges::count(updatedFields(answer), field) > 0;
}

void announceProfileChange(const protocol::ServerMessage& answer)
{
    if (answer.failed())
        show(failureText(answer.errorType()));
    for (const auto& field : updatedFields(answer))
        show(successText(field));
}

}  // namespace views
