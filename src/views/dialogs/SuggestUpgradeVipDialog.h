#pragma once

#include "views/dialogs/RoomEntryDialog.h"

namespace views {

/// Offers a VIP account or, with the suffix "+", the grade above it. Its button reports UpgradeVip.
class SuggestUpgradeVipDialog : public RoomEntryDialog {
public:
    explicit SuggestUpgradeVipDialog(const std::string& suffix = {});
};

}  // namespace views
