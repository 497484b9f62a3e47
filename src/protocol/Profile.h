#pragma once

#include "protocol/Types.h"

namespace protocol {

/// A user's standing in one game.
struct GameLevel {
    GameId gameId{};
    int level = 0;
    int win = 0;
    int lose = 0;
    base::Json others;

    void fields(auto& field)
    {
        field("gameId", gameId);
        field("level", level);
        field("win", win);
        field("lose", lose);
        field.unknown(others);
    }
};

/// The data of a GET_PROFILE answer, and the `profile` of a sign-in answer.
struct Profile {
    std::optional<std::string> username;
    std::optional<std::string> avatar;                   ///< "000" to "026", or a path on the server.
    std::optional<std::vector<std::string>> avatarList;  ///< Paths of the pictures that the user uploaded.
    std::optional<Money> money;
    std::optional<std::vector<GameLevel>> levels;  ///< Chinese chess first, then Caro.
    std::optional<bool> premiumUser;
    std::optional<int> type;  ///< GAME_DATA.REGULAR, VIP1 or VIP2.
    std::optional<double> points;
    std::optional<std::string> email;
    std::optional<std::string> unverifiedEmail;
    std::optional<std::string> createdAt;
    std::optional<std::string> fullname;
    std::optional<int> sex;  ///< 1 male, any other positive number female.
    std::optional<std::string> birthday;
    std::optional<std::string> address;
    std::optional<std::string> phone;
    std::optional<std::string> userId;
    base::Json city;  ///< The number of a province, or a text.
    std::optional<std::string> fbUserID;
    std::optional<bool> isRequiredChangePassword;

    void fields(auto& field)
    {
        field("username", username);
        field("avatar", avatar);
        field("avatarList", avatarList);
        field("money", money);
        field("levels", levels);
        field("premiumUser", premiumUser);
        field("type", type);
        field("points", points);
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
        field("fbUserID", fbUserID);
        field("isRequiredChangePassword", isRequiredChangePassword);
    }
};

/// The data of UPDATE_PROFILE. A new password or e-mail address needs the hash of the current password.
struct ProfileChange {
    std::optional<std::string> hashedPassword;
    std::optional<std::string> newPassword;
    std::optional<std::string> email;
    std::optional<std::string> lang;
    std::optional<std::string> fullname;
    std::optional<std::string> phone;
    std::optional<std::string> userId;
    std::optional<std::string> avatar;

    void fields(auto& field)
    {
        field("hashedPassword", hashedPassword);
        field("newPassword", newPassword);
        field("email", email);
        field("lang", lang);
        field("fullname", fullname);
        field("phone", phone);
        field("userId", userId);
        field("avatar", avatar);
    }
};

/// The data of a successful UPDATE_PROFILE answer.
struct ProfileChangeAnswer {
    std::vector<std::string> updatedFields;  ///< Keys of the request: "email", "newPassword", "avatar" and so on.

    void fields(auto& field) { field("updatedFields", updatedFields); }
};

/// The data of PROFILE_UPDATED. Only what is present has changed.
struct ProfileUpdate {
    std::optional<Money> money;
    std::optional<int> type;
    std::optional<double> points;
    std::optional<int> moneyAdjustmentType;  ///< A transaction type of GAME_DATA, such as CARD or IAP.
    std::optional<Money> moneyAdjustment;

    void fields(auto& field)
    {
        field("money", money);
        field("type", type);
        field("points", points);
        field("moneyAdjustmentType", moneyAdjustmentType);
        field("moneyAdjustment", moneyAdjustment);
    }
};

}  // namespace protocol
