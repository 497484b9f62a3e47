#pragma once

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
void addFaults(Server& server);

}  // namespace local_server
