#pragma once

#include "views/Dialog.h"

namespace views::caro {

/// Asks whether to start the game over, as the other player asks. The room answers the server and removes it.
class RestartConfirmDialog : public Dialog {
public:
    enum class Event {
        Accept,
        Decline,  ///< Not this time.
        Never,    ///< Not again during this game.
    };

    explicit RestartConfirmDialog(const std::string& requester);

    Signal<Event> dialogEvent;
};

}  // namespace views::caro
