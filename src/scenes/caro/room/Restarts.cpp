/*
 * Answers the server's restart question, either through a dialog or at once when the user has said
 * "never". Both ways use the same closure, which returns the question's key with the decision.
 */
#include "scenes/caro/room/Restarts.h"

#include "scenes/caro/room/Match.h"
#include "scenes/caro/room/TableLink.h"
#include "scenes/caro/room/Turns.h"
#include "views/caro/RestartConfirmDialog.h"

namespace scenes::caro {

using namespace Constants;
using views::caro::RestartConfirmDialog;

Restarts::Restarts(engine::Group& dialogLayer, Match& match, TableLink& link, Turns& turns)
    : layer_(dialogLayer), match_(match), link_(link), turns_(turns)
{
    link_.on(TYPE.REQUEST_TO_RESTART_MATCH, [this](const auto& message) {
        if (message.isQuestion())
            restartingConfirmation(message);
    });
}

void Restarts::restartingConfirmation(const protocol::ServerMessage& question)
{
    // The key is captured by value, because the dialog may be answered long after the message has
    // gone.
    const auto answer = [this, key = question.data["key"]](bool allow) {
        link_.send(TYPE.REQUEST_TO_RESTART_MATCH, base::Json::object({{"allow", allow}, {"key", key}}));
    };
    if (match_.neverRestart)
        return answer(false);
    if (dialog_)
        return;
    auto& dialog = layer_.add<RestartConfirmDialog>(question.data["requester"].asString().value_or(""));
    dialog.dialogEvent.listen(dialog.lifetime(), [this, answer, &dialog](RestartConfirmDialog::Event event) {
        // Accepting withdraws the user's move on its way before the server hears the answer.
        if (event == RestartConfirmDialog::Event::Accept)
            turns_.cancelMove();
        if (event == RestartConfirmDialog::Event::Never)
            match_.neverRestart = true;
        answer(event == RestartConfirmDialog::Event::Accept);
        // The listener is bound to the dialog's lifetime, so the dialog is removed last, when
        // nothing captured is needed any more.
        dialog.removeSelf();
    });
    dialog_ = dialog;
}

}  // namespace scenes::caro
