#include "views/InputChecks.h"

#include "core/Global.h"
#include "core/MessageBar.h"

namespace views {

bool acceptInput(Constants::InputCheck verdict, const std::string& ifEmpty, const std::string& ifWrongLength,
                 const std::string& ifInvalid)
{
    if (verdict != Constants::OK)
        global().messageBarView->show(verdict == Constants::EMPTY          ? ifEmpty
                                      : verdict == Constants::VERIFY_ERROR ? ifInvalid
                                                                           : ifWrongLength);
    return verdict == Constants::OK;
}

}  // namespace views
