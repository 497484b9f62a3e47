#pragma once

#include "protocol/Profile.h"
#include "protocol/VipAccount.h"

namespace core {

/// Level 0 in both games.
[[nodiscard]] std::vector<protocol::GameLevel> defaultLevels();

/// The signed-in user, or the one who was last.
struct User {
    std::string username;  ///< Empty when there is none.
    int usernameHashCode = 0;
    std::optional<std::string> fbUserID;
    std::string avatar = "000";
    protocol::Money money = 0;
    int chineseChessLevel = 1;  ///< Only stored, like the next two. The real levels are in `levels`.
    int gomokuLevel = 1;
    std::vector<protocol::GameLevel> level = defaultLevels();
    std::optional<std::vector<protocol::GameLevel>> levels;  ///< Chinese chess first, then Caro.
    std::optional<bool> premiumUser;
    std::optional<int> type;  ///< GAME_DATA.REGULAR, VIP1 or VIP2.
    std::optional<double> points;
    std::optional<protocol::VipAccount> vipAccount;  ///< The service's VIP rules, whatever the user's own type.
    std::optional<std::string> email;
    std::optional<std::string> unverifiedEmail;
    std::optional<std::string> createdAt;
    std::optional<std::string> fullname;
    std::optional<int> sex;
    std::optional<std::string> birthday;
    std::optional<std::string> address;
    std::optional<std::string> phone;
    std::optional<std::string> userId;
    base::Json city;
    std::optional<bool> isRequiredChangePassword;
    base::Json others;

    // Secrets. They are not among the fields, so no JSON made from this record holds them.
    std::optional<std::string> hashedPassword;  ///< Kept in the credential storage.
    std::optional<std::string> fbAccessToken;   ///< Kept in the credential storage.
    std::optional<std::string> password;        ///< As typed during this run; never stored.

    void fields(auto& field)
    {
        field("username", username);
        field("usernameHashCode", usernameHashCode);
        field("fbUserID", fbUserID);
        field("avatar", avatar);
        field("money", money);
        field("chineseChessLevel", chineseChessLevel);
        field("gomokuLevel", gomokuLevel);
        field("level", level);
        field("levels", levels);
        field("premiumUser", premiumUser);
        field("type", type);
        field("points", points);
        field("vipAccount", vipAccount);
        field("email", email);
        field("unverifiedEmail", unverifiedEmail);
        field("createdAt", createdAt);
        field("fullname", fullname);
        field("sex", sex);
        field("birthday", birthday);
        field("address", address);
        field("phone", phone);
        field("userId", userId);
        field("city", city);
        field("isRequiredChangePassword", isRequiredChangePassword);
        field.unknown(others);
    }
};

}  // namespace core
