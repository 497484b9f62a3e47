#pragma once

#include "views/Dialog.h"

namespace views {

/// The page with the app's versions and addresses, and the buttons to rate it and invite friends. It closes itself.
class AboutPanel : public Dialog {
public:
    AboutPanel();

private:
    void addHeader();
    double addFacts(double top);
    void addActions(double top);
    void inviteFriends();
};

}  // namespace views
