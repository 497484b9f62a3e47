#pragma once

#include "views/dialogs/RoomEntryDialog.h"

namespace views {

/// Tells which levels a room is for, such as "2-3". Its button reports UpgradeVip or else ContinueJoinRoom.
class UpgradeVipAndJoinRoomDialog : public RoomEntryDialog {
public:
    UpgradeVipAndJoinRoomDialog(bool suggestVip, const std::string& levelText);

private:
    static Content contentFor(bool suggestVip, const std::string& levelText);
};

}  // namespace views
