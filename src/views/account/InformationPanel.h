#pragma once

#include "views/Dialog.h"

namespace views {

class Label;

/// The page that shows the user's account and personal details, and leads to their editors.
class InformationPanel : public Dialog {
public:
    enum class Event { Back, EditAccount, EditPersonal, LinkFacebook };

    InformationPanel();

    Signal<Event> popupEvent;

    /// Shows the personal details that the user record now holds.
    void reload();
    void hideFacebookLoginBtn() { facebookButton_.remove(); }

private:
    void addAccountSection();
    void addPersonalSection();
    void addFacebookButton();
    void addSection(const std::string& title, double ruleY, Event edit);

    /// Gives the label of the value. Rows count from 1.
    Label& addRow(double ruleY, int row, const std::string& label, const std::string& value = {});

    Label* fullname_ = nullptr;
    Label* userId_ = nullptr;
    Label* phone_ = nullptr;
    Handle<DisplayObject> facebookButton_;
};

}  // namespace views
