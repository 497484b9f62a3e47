#pragma once

#include "protocol/Types.h"
#include "views/Kit.h"

namespace protocol {
struct ServerMessage;
}

namespace views {

class Avatar;
class CountBadge;
class Label;
class LevelBadge;
class VipBadge;

/// The strip that shows one player: picture, level, VIP badge, name and Ruby. Touching the picture opens that player's
/// profile. While it exists it keeps the stored notifications and their seen mark up to date from the server's
/// answers. Its origin is the screen's corner, so `add` places further items in screen coordinates.
class ActionBar : public Group {
public:
    struct Player {
        std::string avatar;
        std::string username;
        protocol::Money money = 0;
        std::optional<int> level;
    };

    /// A control whose action is left out does nothing.
    struct Actions {
        std::function<void()> avatarAction;  ///< The notification button, after the server was told they are read.
        std::function<void()> btnChatAction;
        std::function<void()> backButtonAction;
    };

    struct Options {
        Player player;
        double bottom = HEIGHT;   ///< The bar's lower edge; ACTION_BAR_HEIGHT for a bar along the top.
        bool profileTap = false;  ///< The picture answers to a tap, without a highlight.
        std::optional<int> vipType;
        Actions actions;
        bool showBackButton = false;
        bool showNotiChat = false;  ///< Never granted in a Chinese chess room.
        bool isPast = false;        ///< Of a finished game: the level shown is no longer the user's own.
    };

    explicit ActionBar(Options options);

    /// Shows another player. The VIP badge stays as it is.
    void update(const Player& player);
    void changeAvatar(std::string id);
    void changeUserName(std::string username);
    void setVipType(std::optional<int> type);
    void updateMoneyUser(protocol::Money money);

    /// Both do nothing on a bar without the notification and chat buttons.
    void updateConversationStatus();
    void updateNotificationStatus();

private:
    void addPlayer(const Options& options);
    void addNotiChat(const Actions& actions, double right);
    void hear(const protocol::ServerMessage& message);

    double middle_;
    bool isPast_;
    Avatar* avatar_ = nullptr;
    LevelBadge* levelImg_ = nullptr;
    VipBadge* iconVip_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* moneyLabel_ = nullptr;
    CountBadge* conversationBadge_ = nullptr;
    CountBadge* notificationBadge_ = nullptr;
};

/// The signed-in user's bar, along the bottom of the screen.
class UserBar : public ActionBar {
public:
    struct Options {
        bool profileTap = false;
        std::optional<int> vipType;  ///< By default the user's, once the server has sent the VIP rules.
        Actions actions;
        bool showBackButton = false;
        bool showNotiChat = false;
    };

    explicit UserBar(Options options);

    /// Shows the user's present picture and level. What is left out returns to what the bar was made with.
    void reload(std::optional<int> type = {}, std::optional<protocol::Money> money = {});

private:
    Player first_;
    std::optional<int> firstVipType_;
};

/// Asks for all of the user's notifications, read or not. Any bar that is shown stores the answer.
void getNotification();

/// The stored notifications that the server counts unread, or that are newer than the seen mark when there is one.
[[nodiscard]] int countUnreadNotifications();

}  // namespace views
