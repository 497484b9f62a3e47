#pragma once

#include "protocol/Message.h"
#include "views/Kit.h"

namespace views {
class NicknameDialog;
}

namespace scenes {

/// Signs a user in with Facebook. One whom the game server does not know yet chooses a nickname, which makes an
/// account, and is then signed in with the same access token.
class FacebookSignIn {
public:
    /// Starts Facebook's login. Should a nickname be needed, its page opens in `screen`.
    void start(views::Group& screen);

    void hear(const protocol::ServerMessage& message);

    [[nodiscard]] bool isAskingForNickname() const { return static_cast<bool>(registerUsernameDialog_); }
    void closeRegisterSocialNickName();

private:
    void facebookListener(const std::optional<std::string>& accessToken);
    void hearSignIn(const protocol::ServerMessage& answer);
    void hearRegistration(const protocol::ServerMessage& answer);
    void showNickNameDialog();
    void registerASocialAcount(const std::string& nickname);

    /// That of the last completed login. The user record loses its copy with every refused sign-in.
    std::optional<std::string> accessToken_;
    base::Handle<views::Group> screen_;
    base::Handle<views::NicknameDialog> registerUsernameDialog_;
    base::Lifetime lifetime_;
};

}  // namespace scenes
