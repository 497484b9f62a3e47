#pragma once

namespace views::user_panel {

enum class ProfileEvent {
    // The user asks for an editor. The panel has none of its own.
    ChangeLanguage,
    ChangeEmail,
    ChangePassword,
    ChangeUserInfo,

    GetTransaction,  ///< A page of transactions is being loaded.
    EmailChanged,    ///< A profile has arrived, and it has an e-mail address.
};

}  // namespace views::user_panel
