#pragma once

#include "protocol/Profile.h"
#include "views/Kit.h"

namespace views {

class InformationPanel;

/// The user's account, one panel at a time: the information panel or one of its two editors.
class AccountInfoView : public Group {
public:
    struct Event {
        enum class Type { Back, UpdateProfile, AssociateCurrentAccountWithFacebook };

        Type type;
        protocol::ProfileChange data;  ///< With `UpdateProfile`, which comes once the information panel is back.
    };

    explicit AccountInfoView(bool isShowEditAccountInfo);

    Signal<Event> dialogEvent;

    // Neither touches an editor.
    void reload();
    void hideFacebookLoginBtn();

private:
    void informationPopup();
    void editAccountInformation();
    void editPersonalInformation();

    template <class Editor, class... Args>
    void showEditor(Args... args);

    Handle<InformationPanel> information_;
};

}  // namespace views
