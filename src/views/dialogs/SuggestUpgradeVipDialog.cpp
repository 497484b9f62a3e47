/*
 * Just fills in the Content for RoomEntryDialog and keeps its default heights and button width.
 * The suffix is appended to the highlighted phrase and, unless empty, also switches the picture.
 */
#include "views/dialogs/SuggestUpgradeVipDialog.h"

#include "views/Controls.h"

namespace views {

SuggestUpgradeVipDialog::SuggestUpgradeVipDialog(const std::string& suffix)
    : RoomEntryDialog({.title = MUI.UPGRADE_LABEL,
                       .message = {{.text = MUI.SUGGEST_UPGRADE_TO_VIP_LABEL_2 + suffix, .isHighlighted = true},
                                   {.text = MUI.SUGGEST_USER_UPGRADE_TO_VIP_1}},
                       .picture = suffix.empty() ? "vipimg1.png" : "vipimg2.png",
                       .action = MUI.UPGRADE_LABEL,
                       .actionEvent = Event::UpgradeVip,
                       .phraseGap = 4})
{
}

}  // namespace views
