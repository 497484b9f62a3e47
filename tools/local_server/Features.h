#pragma once

#include "protocol/TournamentRef.h"

#include <optional>
#include <string_view>

namespace local_server {

class Server;

/// Calls all of the below, each of which gives the server its handlers, web routes, jobs and commands.
void addFeatures(Server& server);

void addCommonMessages(Server& server);
void addEnvironment(Server& server);
void addSignIn(Server& server);
void addSocialSignIn(Server& server);
void addProfiles(Server& server);
void addAvatars(Server& server);
void addFriends(Server& server);
void addFollows(Server& server);
void addRooms(Server& server);
void addNotifications(Server& server);
void addStore(Server& server);
void addTransactions(Server& server);
void addConversations(Server& server);
void addBroadcasts(Server& server);
void addPurchaseAnswers(Server& server);
void addPayments(Server& server);
void addFreeRuby(Server& server);
void addChess(Server& server);
void addFootball(Server& server);
void addTournaments(Server& server);
void addFaults(Server& server);

/// A seeded tournament, by its name or its identifier.
std::optional<protocol::TournamentRef> findTournament(Server& server, std::string_view name);

}  // namespace local_server
