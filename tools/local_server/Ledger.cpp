#include "local_server/Ledger.h"

#include "local_server/Server.h"

namespace local_server {

using namespace protocol;

void adjustMoney(Server& server, Account& account, Money amount, int transactionType)
{
    account.money += amount;
    server.push(account.username, GROUP.USER, TYPE.PROFILE_UPDATED,
                ProfileUpdate{account.money, account.type, account.points, transactionType, amount});
}

void announceStanding(Server& server, const Account& account)
{
    server.push(account.username, GROUP.USER, TYPE.PROFILE_UPDATED,
                ProfileUpdate{account.money, account.type, account.points});
}

}  // namespace local_server
