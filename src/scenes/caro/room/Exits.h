#pragma once

#include "base/Handle.h"
#include "protocol/Message.h"
#include "protocol/caro/Match.h"
#include "views/Dialog.h"

namespace scenes::caro {

struct Match;
class TableLink;

/// The ways from a table to the lobby: the back key, which asks first during the user's game since leaving loses it,
/// a kick, and the host's leaving. Why is told in an alert, whose dismissal leads away; when another alert is open,
/// the user is taken away at once and reads why on the message bar.
class Exits {
public:
    Exits(engine::Group& dialogLayer, const Match& match, TableLink& link);

    /// The back key, once nothing above the table took it.
    void goBack();

    /// True while the leave question is open; the back key then leaves it as it is.
    [[nodiscard]] bool isAsking() const { return static_cast<bool>(leaveDialog_); }

    /// `button` closes the alert; none stands for the dismiss button.
    void gotoLobby(const std::string& why = {}, const std::string& button = {});

    /// Leaves for the lobby when the details give the user no place at the table: a guest's seat that is empty or
    /// another's, a viewer who is not listed.
    [[nodiscard]] bool turnsAway(const protocol::caro::MatchDetails& details);

    /// Leaves the table for another screen, which shows `next`; the server is told unless that is this table.
    void leaveFor(std::string_view screen, const protocol::Id& next = {});

private:
    void hostLeaves(const protocol::ServerMessage& push);

    engine::Group& layer_;
    const Match& match_;
    TableLink& link_;
    base::Handle<views::Dialog> leaveDialog_;
};

}  // namespace scenes::caro
