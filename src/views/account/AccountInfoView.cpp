/*
 * Swaps the panels of the account page inside one group: each switch clears the group, adds the
 * next panel and listens for its event. The information panel's events either open an editor or go
 * up through dialogEvent.
 */
#include "views/account/AccountInfoView.h"

#include "views/account/InformationPanel.h"
#include "views/account/PersonalEditor.h"
#include "views/dialogs/ChangePasswordDialog.h"

namespace views {

AccountInfoView::AccountInfoView(bool isShowEditAccountInfo)
{
    if (isShowEditAccountInfo)
        editAccountInformation();
    else
        informationPopup();
}

void AccountInfoView::reload()
{
    // The handle is tested because the constructor may open an editor first, and then no
    // information panel has been made yet.
    if (information_)
        information_->reload();
}

void AccountInfoView::hideFacebookLoginBtn()
{
    if (information_)
        information_->hideFacebookLoginBtn();
}

void AccountInfoView::informationPopup()
{
    clear();
    information_ = add<InformationPanel>();
    information_->popupEvent.listen(lifetime(), [this](InformationPanel::Event event) {
        using enum InformationPanel::Event;
        switch (event) {
        case Back: return dialogEvent.emit({Event::Type::Back});
        case EditAccount: return editAccountInformation();
        case EditPersonal: return editPersonalInformation();
        case LinkFacebook: return dialogEvent.emit({Event::Type::AssociateCurrentAccountWithFacebook});
        }
    });
}

// Editor must offer a popupEvent whose Event has a type, with UpdateProfile among its values, and
// data.
template <class Editor, class... Args>
void AccountInfoView::showEditor(Args... args)
{
    clear();
    add<Editor>(args...).popupEvent.listen(lifetime(), [this](const typename Editor::Event& event) {
        // The information panel returns first, whatever the event, so that a listener of
        // UpdateProfile that calls reload() finds it in place.
        informationPopup();
        if (event.type == Editor::Event::Type::UpdateProfile)
            dialogEvent.emit({Event::Type::UpdateProfile, event.data});
    });
}

void AccountInfoView::editAccountInformation()
{
    showEditor<ChangePasswordDialog>(ChangePasswordDialog::Checks::Lenient);
}

void AccountInfoView::editPersonalInformation()
{
    showEditor<PersonalEditor>();
}

}  // namespace views
