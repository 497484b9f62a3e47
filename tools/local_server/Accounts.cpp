/*
 * Finds and opens accounts, and checks their passwords, tokens and daily bonus. Secrets are kept
 * only as digests, so each check digests what it is given and compares the results.
 */
#include "local_server/Accounts.h"

#include "local_server/Digests.h"
#include "protocol/Codes.h"

namespace local_server {

using namespace protocol;

namespace {

// Days are counted whole and rounded down, so 23:59 and 00:01 are one day apart.
int dayOf(Time time)
{
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

}  // namespace

Profile Account::profile() const
{
    // The details come first, so that the account's own members overwrite whatever they hold for
    // the same fields.
    Profile profile = details;
    profile.username = username;
    profile.money = money;
    profile.type = type;
    profile.points = points;
    profile.avatar = avatar;
    profile.levels = {chess, caro};
    return profile;
}

void Account::setPassword(std::string_view password)
{
    salt = randomSecret();
    passwordDigest = sha256(salt + md5(password));
}

bool Account::hasPasswordHash(std::string_view hashedPassword) const
{
    // The caller passes the md5 text, not the password. It must be in lower case, as setPassword
    // digested it so.
    return passwordDigest == sha256(salt + std::string(hashedPassword));
}

std::string Account::issueToken()
{
    auto token = randomSecret();
    tokenDigest = sha256(token);
    return token;
}

bool Account::claimDailyBonus(Time now)
{
    // An account opened on day 100 gets nothing on day 100 and one bonus on day 101. If it next
    // asks on day 105, it gets one, not four.
    if (dayOf(now) <= lastBonusDay)
        return false;
    lastBonusDay = dayOf(now);
    return true;
}

Account* Accounts::find(std::string_view username)
{
    const auto found = byName.find(username);
    return found == byName.end() ? nullptr : &found->second;
}

Account* Accounts::findByToken(std::string_view token)
{
    const auto digest = sha256(token);
    for (auto& [name, account] : byName) {
        // A sha256 text is never empty, so a signed-out account, whose digest is cleared, matches
        // no token.
        if (account.tokenDigest == digest)
            return &account;
    }
    return nullptr;
}

Account& Accounts::open(const std::string& username, Time now)
{
    Account fresh{
        .username = username,
        .type = GAME_DATA.REGULAR,
        .chess = {.gameId = GROUP.CHINESE_CHESS, .level = 1},
        .caro = {.gameId = GROUP.GOMOKU, .level = 1},
        .details = {.premiumUser = false, .createdAt = isoText(now)},
        .lastBonusDay = dayOf(now),
    };
    // An account that exists is returned unchanged, and the fresh one is dropped.
    return byName.try_emplace(username, std::move(fresh)).first->second;
}

}  // namespace local_server
