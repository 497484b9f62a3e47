/*
 * Builds the text of an invitation from the host's name, the stake, the kind of chess and the time
 * per game, with the labels taken from MUI.
 */
#include "scenes/chinese_chess/InvitationText.h"

#include "base/Utf8.h"
#include "core/Constants.h"
#include "core/util/Money.h"
#include "views/TableTexts.h"

namespace scenes::chess {
namespace {

using Constants::MUI;

std::string stakeText(const protocol::chess::Invitation& invitation)
{
    const std::string stake = Util::toNumberWithSymol(invitation.bet);
    // A single game puts the stake on a line of its own after the bet label. With setNumber 3 the
    // sentence runs on instead: " 3", the first label, the stake, "ruby", the second label and a
    // full stop.
    if (invitation.setNumber <= 1)
        return "\n" + MUI.BET_LABEL + ": " + stake;
    return " " + std::to_string(invitation.setNumber) + " " + MUI.INVITE_PRE_LABEL + " " + stake + " ruby " +
           MUI.INVITE_SUB_LABEL + ".";
}

}  // namespace

std::string invitationText(const protocol::chess::Invitation& invitation)
{
    const std::string& mode = invitation.isMystery ? MUI.MYSTERIOUS_CHESS_LABEL : MUI.NORMAL_CHESS_LABEL;
    return base::utf8::isolated(invitation.host.username) + " " + MUI.INVITATION_MESSAGE_LABEL + stakeText(invitation) +
           "\n" + MUI.TYPE_LABEL + ": " + mode + "\n" + MUI.TIME_LABEL + ": " + views::gameTimeText(invitation.time);
}

}  // namespace scenes::chess
