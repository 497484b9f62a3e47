#pragma once

#include "local_server/Schedule.h"
#include "protocol/Notifications.h"
#include "protocol/Profile.h"

namespace local_server {

/// One user, as saved. Neither the password's hash nor the token can be read back from it.
struct Account {
    static constexpr protocol::Money startingMoney = 10'000;

    std::string username;
    protocol::Money money = startingMoney;
    int type = 0;  ///< GAME_DATA.REGULAR, VIP1 or VIP2.
    double points = 0;
    std::string avatar = "000";
    protocol::GameLevel chess;
    protocol::GameLevel caro;
    protocol::Profile details;  ///< The fields of the profile that have no member here.
    int keys = 0;               ///< Each opens a locked room once.
    bool disabled = false;
    int lastBonusDay = 0;
    std::vector<protocol::Notification> notifications;  ///< Newest first.
    std::vector<std::string> pushDevices;
    std::string salt;
    std::string passwordDigest;  ///< Empty for an account that no password opens.
    std::string tokenDigest;     ///< Empty while signed out.

    protocol::Profile profile() const;

    void setPassword(std::string_view password);
    bool hasPasswordHash(std::string_view hashedPassword) const;

    /// A new sign-in token, which ends the one before.
    std::string issueToken();
    void revokeToken() { tokenDigest.clear(); }

    /// True once for each day after the one on which the account was made.
    bool claimDailyBonus(Time now);

    void fields(auto& field)
    {
        field("username", username);
        field("money", money);
        field("type", type);
        field("points", points);
        field("avatar", avatar);
        field("chess", chess);
        field("caro", caro);
        field("details", details);
        field("keys", keys);
        field("disabled", disabled);
        field("lastBonusDay", lastBonusDay);
        field("notifications", notifications);
        field("pushDevices", pushDevices);
        field("salt", salt);
        field("passwordDigest", passwordDigest);
        field("tokenDigest", tokenDigest);
    }
};

/// Every account. None is ever removed, so a reference to one stays good.
struct Accounts {
    static constexpr std::string_view savedAs = "accounts";

    std::map<std::string, Account, std::less<>> byName;

    Account* find(std::string_view username);
    Account* findByToken(std::string_view token);

    /// The account of that name; when there is none, a new one at level 1 and without a password.
    Account& open(const std::string& username, Time now);

    void fields(auto& field) { field("byName", byName); }
};

}  // namespace local_server
