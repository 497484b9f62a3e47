#pragma once

#include "core/Language.h"
#include "protocol/Profile.h"
#include "views/Kit.h"
#include "views/user_panel/ProfileEvent.h"

namespace protocol {
struct ServerMessage;
}

namespace views::user_panel {

class TransactionsTab;

/// The signed-in user's own profile in four tabs, above the user bar. It fetches the profile when it is made and after
/// every change, and redraws itself when that arrives.
class Profile : public Group {
public:
    /// Sends UPDATE_PROFILE over the request channel, and sees to the stored password hash: `ProfileChanges::post`.
    using SendChange = std::function<void(const protocol::ProfileChange&)>;

    explicit Profile(SendChange sendChange);

    Signal<ProfileEvent> profileEvent;

    /// Draws the column and the current tab afresh.
    void reload();

    void updateUserProfile(const protocol::ProfileChange& data) const { sendChange_(data); }

    /// Changes the language of the whole app.
    void updateLanguageProfile(core::Language language);

    /// Stops listening and drops the tab and the veil. Removing the panel is up to its owner.
    void close();

private:
    /// In the order of their buttons.
    enum class Tab { Experience, Account, Avatar, Transactions };

    void addTabButtons();
    void showTab(Tab tab);
    void showAccount();
    void showAvatars();
    void showTransactions();
    Group& raiseVeil(double opacity);

    void hear(const protocol::ServerMessage& message);
    void applyProfile(const protocol::Profile& profile);

    SendChange sendChange_;
    Tab currentTab_;
    bool isClosed_ = false;
    Group& column_;
    Group& content_;
    Handle<TransactionsTab> transactions_;
    int transactionAnswersDue_ = 0;  ///< Of requests on the present socket, whose answers come in their order.
    Handle<Group> veil_;
};

}  // namespace views::user_panel
