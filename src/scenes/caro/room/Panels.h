#pragma once

#include "protocol/Message.h"

namespace scenes::caro {

struct Match;
class TableLink;
class TableDisplay;

/// What the view's toggles open over the board: the table's terms, its viewers, and for the host the users to
/// invite, filled by the server's answer. A row invites one user, the last row all of them.
class Panels {
public:
    Panels(const Match& match, TableLink& link, TableDisplay& display);

private:
    void showMatchInfo(bool on) const;
    void showViewerList(bool on) const;
    void showInviteList(bool on) const;
    void getInvitationPlayersCallback(const protocol::ServerMessage& answer) const;
    void invitePlayer(const std::string& username) const;
    void inviteAllPlayers() const;

    const Match& match_;
    TableLink& link_;
    TableDisplay& display_;
};

}  // namespace scenes::caro
