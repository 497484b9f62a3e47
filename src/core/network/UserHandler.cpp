/*
 * Turns the messages of the USER group into changes of the global state, alerts, notices and
 * events. userCallback picks the handler by type, while receiptCallback looks at purchases alone
 * and decides whether the store transaction is over. Both judge a purchase by isCredited, so the
 * alert and the transaction agree on what a success is.
 */
#include "base/Pattern.h"
#include "core/Alert.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "core/IAPService.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/network/Handlers.h"
#include "core/network/SignIn.h"
#include "core/util/Money.h"
#include "protocol/Purchases.h"
#include "protocol/Sharing.h"

#include <algorithm>

namespace core {
namespace {

using namespace Constants;
using protocol::ServerMessage;

// Serves only the text of the alert while the real limit is unknown; that the limit was exceeded
// is the server's finding.
constexpr int assumedInvitationLimit = 10;

void announceCredit(const std::string& amount)
{
    global().alert->showInTurn(MUI.BUYING_RUBY_SUCESS_LABEL + " " + amount + " Ruby", {MUI.DISMISS_BUTTON_LABEL});
}

void onSignedInElsewhere(const ServerMessage&)
{
    global().network->tcpClose(CloseReason::SignedInElsewhere);
    global().notice->fire(UserNotice::LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION);
}

void onNotification(const ServerMessage& message)
{
    // An answer to a request of this client is no push and is ignored here.
    if (!message.isPush())
        return;

    const auto [notification, action] = message.dataAs<protocol::NotificationPush>();
    if (notification) {
        auto& list = global().message.notification;
        // The newest notification stands first.
        list.insert(list.begin(), *notification);
        global().notice->fire(UserNotice::GOT_NOTIFICATION);
    }
    // The notification and the action are independent, and a push may bring either or both. The
    // action names a group and type of its own, and only a profile update with a profile matters
    // here.
    if (action && action->group == GROUP.USER && action->type == TYPE.UPDATE_PROFILE && action->profile) {
        const auto& [username, adjustment] = *action->profile;
        // An adjustment to another user's profile is not announced. The balance itself is not
        // touched here; that is left to onProfileUpdated.
        if (adjustment && username == global().user.username)
            announceCredit(std::to_string(*adjustment));
    }
}

void onProfileUpdated(const ServerMessage& message)
{
    const auto update = message.dataAs<protocol::ProfileUpdate>();
    // Type and points are taken over only together with money. An update without money leaves the
    // user as it was, though it can still announce a purchase below.
    if (update.money) {
        auto& user = global().user;
        user.money = *update.money;
        if (update.type)
            user.type = update.type;
        if (update.points)
            user.points = update.points;
    }

    // Other kinds of adjustment change the balance without an alert.
    const bool wasBought = update.moneyAdjustmentType == GAME_DATA.CARD || update.moneyAdjustmentType == GAME_DATA.IAP;
    if (wasBought && update.moneyAdjustment) {
        // The purchase has come through, so this timer must not run out any more.
        global().buyRubyUnsucessfulTimer.stop();
        announceCredit(Util::toNumberWithSymol(*update.moneyAdjustment));
    }
}

void onVideoReward(const ServerMessage& message)
{
    // Here the error is read from the data, not from errorType() as for the other rewards.
    if (message.dataAs<protocol::VideoRewardAnswer>().error == ERROR.BONUS_FROM_VUNGLE_EXCEEDS_LIMITATION)
        global().showAlert(MUI.BONUS_ERROR_EXCEEDS_VUNGLE_LIMITATION);
}

void onInvitationReward(const ServerMessage& message)
{
    if (message.errorType() == ERROR.BONUS_FROM_INVITING_EXCEEDS_LIMITATION) {
        const int limit = global().maximumInvitationPerDay.value_or(assumedInvitationLimit);
        global().showAlert(base::formatPattern(MUI.BONUS_ERROR_EXCEEDS_INVITE_LIMITATION, limit));
    }
}

void onRatingReward(const ServerMessage& message)
{
    // Any other outcome, success included, shows nothing.
    if (message.errorType() == ERROR.BONUS_FROM_RATING_ALREADY_BONUS)
        global().showAlert(MUI.BONUS_ERROR_RATING_APP_ALREADY_DID);
    else if (message.errorType() == ERROR.BONUS_FROM_RATING_NOTIFY_REASON)
        global().showAlert(MUI.BONUS_ERROR_RATING_APP_EXCEEDS_LIMITATION);
}

void onAchievement(const ServerMessage& message)
{
    const auto told = message.dataAs<protocol::Achievement>();
    // Built afresh rather than passed on: the name and language are those of this client, and only
    // the fields that belong to the type are filled in.
    protocol::Achievement shown;
    shown.username = global().user.username;
    shown.achievementType = told.achievementType;
    shown.lang = codeOf(currentLanguage());

    if (told.achievementType == GAME_DATA.ACHIEVEMENT_TYPE.GET_NEW_LEVEL) {
        shown.chineseChessLevel = told.chineseChessLevel;
    } else if (told.achievementType == GAME_DATA.ACHIEVEMENT_TYPE.GET_TOURNAMENT_PRIZE) {
        shown.tournament = told.tournament;
        shown.ranking = told.ranking;
    } else {
        // An achievement of another type raises no event.
        return;
    }
    global().events.SHOW_ACHIEVEMENT.emit(shown);
}

bool isCredited(const ServerMessage& purchase)
{
    // A message can carry an error without being marked as failed, so both are checked.
    return !purchase.failed() && !purchase.error;
}

/// False for a failure that says nothing about the receipt, which may well be good.
bool refusesReceipt(const ServerMessage& message)
{
    // The empty Error is listed too, so a failure of that value does not count against the
    // receipt.
    const auto otherCauses = {protocol::Error{},        ERROR.SERVER_SYSTEM_ERROR,        ERROR.INVALID_USER_TOKEN,
                              ERROR.AUTH_TOKEN_EXPIRED, ERROR.UNSUPPORTED_CLIENT_VERSION, ERROR.INVALID_MESSAGE_FORMAT};
    // DUPLICATED_IAP_MESSAGE, for one, is not in the list and so counts as a refusal, which lets
    // the transaction be finished.
    return std::ranges::find(otherCauses, message.errorType()) == otherCauses.end();
}

void onStorePurchase(const ServerMessage& message)
{
    if (isCredited(message)) {
        global().showAlert(MUI.IAP_PURCHASE_SUCCESSFULLY);
    } else if (message.errorType() != ERROR.DUPLICATED_IAP_MESSAGE) {
        // The alert shows 0 when there is no error or the error has no code.
        const int errorCode = message.error ? message.error->errorCode.value_or(0) : 0;
        global().showAlert(base::formatPattern(MUI.IAP_PURCHASE_FAILED, errorCode));
    }
}

}  // namespace

void receiptCallback(const ServerMessage& message)
{
    // Only a verdict on the receipt finishes the transaction. After SERVER_SYSTEM_ERROR, for
    // example, neither condition holds and it stays open.
    if (message.is(GROUP.USER, TYPE.IN_APP_PURCHASE) && (isCredited(message) || refusesReceipt(message)))
        global().IAPService->finishTransaction();
}

void userCallback(const ServerMessage& message)
{
    if (message.group != GROUP.USER)
        return;
    // Both kinds of sign-in share one handler, which tells them apart by the type where a failure
    // calls for it.
    route(message, {
                       {TYPE.AUTHENTICATE_USER, handleSignInAnswer},
                       {TYPE.SOCIAL_AUTH, handleSignInAnswer},
                       {TYPE.LOGOFF_DUE_TO_ANOTHER_AUTHENTICATED_SESSION, onSignedInElsewhere},
                       {TYPE.GET_NOTIFICATION, onNotification},
                       {TYPE.PROFILE_UPDATED, onProfileUpdated},
                       {TYPE.WATCH_VUNGLE_VIDEO, onVideoReward},
                       {TYPE.EARN_RUBY_BY_INVITING_FRIENDS, onInvitationReward},
                       {TYPE.EARN_RUBY_BY_RATING_APP, onRatingReward},
                       {TYPE.ACHIEVEMENT_SHARING, onAchievement},
                       {TYPE.IN_APP_PURCHASE, onStorePurchase},
                   });
}

}  // namespace core
