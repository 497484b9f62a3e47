#pragma once

#include "protocol/GameSettings.h"
#include "protocol/Profile.h"

namespace protocol {

struct ClientDevice {
    std::string type;  ///< The device's model.
    std::string platformVersion;
    std::string cpuArc;

    void fields(auto& field)
    {
        field("type", type);
        field("platformVersion", platformVersion);
        field("cpuArc", cpuArc);
    }
};

/// The data of AUTHENTICATE_USER (a name and a hash) and of SOCIAL_AUTH (an access token).
struct SignInRequest {
    std::optional<std::string> username;
    std::optional<std::string> hashedPassword;
    std::optional<std::string> fbAccessToken;
    std::optional<ClientDevice> clientDevice;
    std::optional<std::string> store;
    std::optional<std::string> lang;
    base::Json latestAnnouncementDate;

    void fields(auto& field)
    {
        field("username", username);
        field("hashedPassword", hashedPassword);
        field("fbAccessToken", fbAccessToken);
        field("clientDevice", clientDevice);
        field("store", store);
        field("lang", lang);
        field("latestAnnouncementDate", latestAnnouncementDate);
    }
};

/// The data of a successful AUTHENTICATE_USER or SOCIAL_AUTH answer. The token travels beside it.
struct SignInAnswer {
    std::optional<std::string> serverVersion;
    std::optional<Profile> profile;
    bool payment = false;  ///< Ruby may be bought by card, SMS and bank.
    std::optional<Bilingual> announceBonusPolicy;
    std::optional<std::vector<GameOptions>> options;
    std::optional<Money> dailyLoginBonus;

    void fields(auto& field)
    {
        field("serverVersion", serverVersion);
        field("profile", profile);
        field("payment", payment);
        field("announceBonusPolicy", announceBonusPolicy);
        field("options", options);
        field("dailyLoginBonus", dailyLoginBonus);
    }
};

/// The data of a successful REQUEST_TOKEN answer.
struct HandshakeAnswer {
    std::optional<std::string> latestClientVersion;

    void fields(auto& field) { field("latestClientVersion", latestClientVersion); }
};

/// The data of CREATE_NEW_USER.
struct Registration {
    std::string lang;
    std::string username;
    std::string password;
    bool isNewUser = false;  ///< No account has been made on this device before.

    void fields(auto& field)
    {
        field("lang", lang);
        field("username", username);
        field("password", password);
        field("isNewUser", isNewUser);
    }
};

/// The data of SOCIAL_REGISTER.
struct SocialRegistration {
    std::string lang;
    std::string username;
    std::string fbAccessToken;

    void fields(auto& field)
    {
        field("lang", lang);
        field("username", username);
        field("fbAccessToken", fbAccessToken);
    }
};

/// The data of ASSOCIATE_SOCIAL_ACCOUNT.
struct SocialLink {
    std::string fbAccessToken;
    std::optional<std::string> username;
    std::optional<std::string> hashedPassword;

    void fields(auto& field)
    {
        field("fbAccessToken", fbAccessToken);
        field("username", username);
        field("hashedPassword", hashedPassword);
    }
};

/// The data of REQUEST_TO_RESET_PASSWORD.
struct PasswordReset {
    std::string email;

    void fields(auto& field) { field("email", email); }
};

}  // namespace protocol
