#pragma once

#include "protocol/chess/Invitations.h"

namespace scenes::chess {

/// Who invites the user, and on what terms; for `promptInvitation`.
[[nodiscard]] std::string invitationText(const protocol::chess::Invitation& invitation);

}  // namespace scenes::chess
