/*
 * Gives the server its features by calling the functions that add them, one after another.
 */
#include "local_server/Features.h"

#include "local_server/caro/Caro.h"

namespace local_server {

void addFeatures(Server& server)
{
    addCommonMessages(server);
    addEnvironment(server);
    addSignIn(server);
    addSocialSignIn(server);
    addProfiles(server);
    addAvatars(server);
    addFriends(server);
    addFollows(server);
    addRooms(server);
    addNotifications(server);
    addStore(server);
    addTransactions(server);
    addConversations(server);
    addBroadcasts(server);
    addPurchaseAnswers(server);
    addPayments(server);
    addFreeRuby(server);
    addChess(server);
    addFootball(server);
    addTournaments(server);
    caro::addCaro(server);
    // The console's help lists commands in the order they were added, so those for faults come
    // last.
    addFaults(server);
}

}  // namespace local_server
