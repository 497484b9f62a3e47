/*
 * Carries a registration or a withdrawal from the button to the server and back into the state. A
 * tap on the information tab opens a confirmation, agreement sends the request, and the matching
 * `take` method handles the answer. Both of those record the outcome in the state, ask for the
 * detail again and redraw at once, without waiting for the new detail. Actions that concern
 * sharing or the result are ignored here.
 */
#include "scenes/tournament/Registration.h"

#include "base/Lookup.h"
#include "base/Pattern.h"
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Money.h"
#include "scenes/Navigation.h"
#include "scenes/tournament/DetailDisplay.h"
#include "scenes/tournament/Sharing.h"
#include "scenes/tournament/TournamentLink.h"

namespace scenes::tournament {
namespace {

using namespace Constants;
using Action = views::tournament::InformationTab::Action;

// The number by which the alert reports agreement. It is handed over together with the labels, so
// their order and this value must change together.
constexpr int agreeButton = 1;

// An empty text means that the error is not in the table, and the caller then shows no alert for
// it.
std::string registrationError(protocol::Error type)
{
    return base::lookUp<std::string>(
               type,
               {
                   {ERROR.DONT_HAVE_ENOUGH_RUBY, MUI.REGISTER_TOURNAMENT_ERROR_DONT_HAVE_ENOUGH_RUBY},
                   {ERROR.FULL_REGISTER, MUI.REGISTER_TOURNAMENT_ERROR_FULL_REGISTER},
                   {ERROR.NOT_ACCEPT_REGISTERING_NOW, MUI.REGISTER_TOURNAMENT_ERROR_NOT_ACCEPT_REGISTERING_NOW},
                   {ERROR.NOT_SUITABLE_REQUIRED_LEVEL, MUI.REGISTER_TOURNAMENT_ERROR_NOT_SUITABLE_REQUIRED_LEVEL},
                   {ERROR.IS_INTERNAL_TOURNAMENT,
                    MUI.REGISTER_TOURNAMENT_ERROR_CANNOT_REGISTER_BECAUSE_OF_INTERNAL_TOURNAMENT},
                   {ERROR.REGISTER_TOURNAMENT_ERROR, MUI.REGISTER_TOURNAMENT_ERROR_REGISTER_TOURNAMENT_ERROR},
                   {ERROR.TOURNAMENT_REQUIRED_VIP, MUI.REGISTER_TOURNAMENT_ERROR_REQUIRED_VIP},
               })
        .value_or("");
}

/// Asks whether the user agrees, and runs `agreed` if so.
void confirm(const std::string& question, const base::Lifetime& lifetime, std::function<void()> agreed)
{
    // The handler is tied to `lifetime` because `agreed` captures the component that asked, which
    // may be gone before the user answers.
    global().alert->show(std::string(MUI.CONFIRM_CHANGE_BET) + "\n" + question,
                         {{MUI.TOURNAMENT_CONFIRMATION_AGREE, MUI.TOURNAMENT_CONFIRMATION_DONT_AGREE}, agreeButton},
                         {lifetime, [agreed = std::move(agreed)](int button) {
                              // Any other button closes the matter without a request.
                              if (button == agreeButton)
                                  agreed();
                          }});
}

}  // namespace

Registration::Registration(TournamentUtil::DetailState& state, TournamentLink& link, DetailDisplay& display,
                           Sharing& sharing, Navigation& navigation)
    : state_(state), link_(link), display_(display), sharing_(sharing), navigation_(navigation)
{
    link.on(TYPE.REGISTER_TOURNAMENT, [this](const ServerMessage& answer) { takeRegistration(answer); });
    link.on(TYPE.CANCEL_REGISTERING_TOURNAMENT, [this](const ServerMessage& answer) { takeCancellation(answer); });
    display.informationActed.listen(lifetime_, [this](Action action) {
        if (action == Action::REGISTER)
            confirmRegistration();
        else if (action == Action::CANCEL)
            confirmCancellation();
    });
}

void Registration::confirmRegistration()
{
    // Dereferenced without a check: the buttons that lead here are on the information tab, which
    // is drawn only once there is a detail.
    const auto& detail = *state_.detail();
    // The second value is a fraction shown as a percentage: 0.25 becomes 25.
    confirm(base::formatPattern(MUI.TOURNAMENT_CONFIRMATION_MESSSAGE, Util::toNumberWithSymol(detail.registeringFee),
                                base::numberText(detail.cancelRegisteringFee * 100)),
            lifetime_, [this] { link_.send(TYPE.REGISTER_TOURNAMENT); });
}

void Registration::confirmCancellation()
{
    confirm(MUI.TOURNAMENT_CONFIRMATION_MESSSAGE_CANCEL, lifetime_,
            [this] { link_.send(TYPE.CANCEL_REGISTERING_TOURNAMENT); });
}

void Registration::takeRegistration(const ServerMessage& answer)
{
    if (answer.succeeded()) {
        // The state comes first, since `drawInformation` builds the tab from it. Redrawn earlier,
        // the tab would still show the user as unregistered.
        state_.takeRegistration(true);
        link_.askDetail();
        display_.drawInformation();
        // Sharing starts from the dialog's second callback; the other two are left empty.
        navigation_.showTournamentInfoSharingDialog({{}, [this] { sharing_.shareInformation(); }, {}});
        return;
    }
    // A failure that carries no error is passed over in silence.
    if (!answer.error)
        return;
    // The order matters: the table is tried first, and an error that brings its own message then
    // replaces the result. If its `content` is not a string, a fixed sentence is used instead.
    std::string text = registrationError(answer.errorType());
    if (answer.errorType() == ERROR.ERROR_MESSAGE_FROM_SERVER)
        text = answer.error->others["content"].asString().value_or("Vui lòng liên hệ admin");
    if (!text.empty())
        global().alert->show(std::string(MUI.FOOTBALL_BETTING_ERROR) + "\n" + text, {"OK"});
}

void Registration::takeCancellation(const ServerMessage& answer)
{
    // A refusal is recorded as well, and the detail is asked for in either case. Unlike a refused
    // registration, it raises no alert.
    state_.takeCancellation(answer.succeeded());
    link_.askDetail();
    display_.drawInformation();
}

}  // namespace scenes::tournament
