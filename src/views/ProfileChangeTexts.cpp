#include "views/ProfileChangeTexts.h"

#include "base/Lookup.h"
#include "core/Constants.h"

namespace views {

using Constants::ERROR;
using Constants::MUI;

std::optional<std::string> profileChangeSuccessText(std::string_view updatedField)
{
    return base::lookUp<std::string>(updatedField, {{"email", MUI.CHECK_INSTRUCTION_ON_NEW_EMAIL_LABEL},
                                                    {"newPassword", MUI.CHANGE_SUCCESSFULLY_LABEL},
                                                    {"avatar", MUI.CHANGE_SUCCESSFULLY_LABEL}});
}

std::optional<std::string> profileChangeFailureText(protocol::Error error)
{
    return base::lookUp<std::string>(error,
                                     {{ERROR.INVALID_USERNAME_OR_PASSWORD, MUI.CURRENT_PASSWORD_IS_INVALID_LABEL},
                                      {ERROR.VALIDATION_FAILED, MUI.VALIDATION_FAILED_LABEL},
                                      {ERROR.EXISTING_EMAIL_ADDRESS, MUI.EXISTING_EMAIL_ADDRESS_LABEL},
                                      {ERROR.INVALID_EMAIL_FORMAT, MUI.INVALID_EMAIL_FORMAT_LABEL},
                                      {ERROR.NEW_EMAIL_DUPLICATED, MUI.NEW_EMAIL_DUPLICATED_LABEL}});
}

}  // namespace views
