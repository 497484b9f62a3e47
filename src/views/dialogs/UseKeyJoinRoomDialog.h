#pragma once

#include "views/dialogs/RoomEntryDialog.h"

namespace views {

/// Offers to open a room with one of the user's keys. Its button reports UseKeyJoinRoom.
class UseKeyJoinRoomDialog : public RoomEntryDialog {
public:
    explicit UseKeyJoinRoomDialog(int keyCount);
};

}  // namespace views
