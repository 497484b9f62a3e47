/*
 * Drops the invitation while `global().invitation` holds; otherwise shows an alert that can accept
 * it, leave it or begin such a hold.
 */
#include "scenes/lobby/InvitationPrompt.h"

#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"

namespace scenes {
namespace {

using Constants::MUI;

// Counts from one in the order of the labels below. `NotNow` needs no branch, since it changes
// nothing.
enum Answer { Accept = 1, NotNow, DoNotDisturb };

}  // namespace

void promptInvitation(std::string text, base::Callback<> onAccept)
{
    if (global().invitation.holds())
        return;

    const auto onAnswer = [onAccept = std::move(onAccept)](int button) {
        if (button == Accept)
            onAccept();
        else if (button == DoNotDisturb)
            global().invitation.begin();
    };
    global().alert->show(std::move(text),
                         {{MUI.OK_BUTTON_LABEL, MUI.NOT_NOW_BUTTON_LABEL, MUI.DONT_DISTURB_BUTTON_LABEL}, Accept},
                         {global().lifetime(), onAnswer});
}

}  // namespace scenes
