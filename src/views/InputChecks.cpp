#include "views/InputChecks.h"

#include "core/Global.h"
#include "core/MessageBar.h"

namespace views {

bool acceptInput(Constants::InputCheck verdict, const std::string& ifEmpty, const std::string& ifWrongLength)
{
    if (verdict != Constants::OK)
        global().messageBarView->show(verdict == Constants::EMPTY ? ifEmpty : ifWrongLength);
    return verdict == Constants::OK;
}

}  // namespace views
