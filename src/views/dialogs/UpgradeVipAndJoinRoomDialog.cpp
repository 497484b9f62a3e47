/*
 * Chooses the caption and the event of the button together from suggestVip, so that what the
 * button says matches what it reports; the rest of the frame comes from RoomEntryDialog.
 */
#include "views/dialogs/UpgradeVipAndJoinRoomDialog.h"

#include "views/Controls.h"

namespace views {
namespace {

constexpr double buttonPadding = 20;

}  // namespace

UpgradeVipAndJoinRoomDialog::UpgradeVipAndJoinRoomDialog(bool suggestVip, const std::string& levelText)
    : RoomEntryDialog(contentFor(suggestVip, levelText))
{
}

// Static because it runs to make the base class's argument, before this object's own part exists.
RoomEntryDialog::Content UpgradeVipAndJoinRoomDialog::contentFor(bool suggestVip, const std::string& levelText)
{
    const std::string action = suggestVip
                                   ? MUI.SUGGEST_UPGRADE_TO_VIP_LABEL_2 + " " + MUI.SUGGEST_UPGRADE_TO_VIP_LABEL_3
                                   : MUI.CONTINUE_TO_JOIN_ROOM;
    // The button grows with its caption in place of the default width of 90: a caption measuring
    // 130 gives 150.
    return {.title = MUI.LEVEL_USER_MATCH_ROOM,
            .message = {{MUI.LEVEL_USER_MATCH_ROOM_1 + " " + levelText}},
            .picture = "icon_warning.png",
            .action = action,
            .actionEvent = suggestVip ? Event::UpgradeVip : Event::ContinueJoinRoom,
            .actionWidth = engine::textWidth(action, {.size = FONT_SIZE}) + buttonPadding};
}

}  // namespace views
