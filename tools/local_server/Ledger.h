#pragma once

#include "local_server/Accounts.h"
#include "protocol/Message.h"
#include "protocol/Transactions.h"

namespace local_server {

class Server;

/// The most that the console gives anyone; far from overflowing.
constexpr protocol::Money mostMoney = 1'000'000'000'000;

/// Adds Ruby to a balance, or takes it, records that and tells the user. `transactionType` is GAME_DATA.BET, CARD and
/// so on. `details` holds what else the record should say: the game and the opponent, or the price and the vendor.
void adjustMoney(Server& server, Account& account, protocol::Money amount, int transactionType,
                 protocol::Transaction details = {});

/// The account type that so many VIP points earn.
int earnedType(Server& server, double points);

/// Pushes the user's Ruby, account type and points.
void announceStanding(Server& server, const Account& account);

/// Sends the user a message about the user's own Ruby or payments; one for a user who is offline waits, kept with
/// the state, until the user's connection shows its token again.
void tellOwner(Server& server, const std::string& username, const protocol::ServerMessage& message);

/// Drops the balances and credits that wait for the user, since the answer to a new sign-in gives the whole profile;
/// a card's refusal, which no balance shows, still waits.
void forgetUntoldBalances(Server& server, const Account& account);

}  // namespace local_server
