/*
 * Draws the strip of one player and keeps it current. The constructor lays out the items first and
 * then fills them through `update`, which relies on the pointers that `addPlayer` has set. Server
 * messages arrive in `hear`, which changes the global message store and then recounts the badge
 * from it. `UserBar` feeds the same strip from the global user and remembers its first values for
 * `reload`.
 */
#include "views/ActionBar.h"

#include "core/Global.h"
#include "core/Network.h"
#include "core/Notice.h"
#include "core/records/Storage.h"
#include "core/util/Account.h"
#include "core/util/Dates.h"
#include "core/util/Money.h"
#include "views/Avatar.h"
#include "views/Badges.h"
#include "views/ChessRoom.h"
#include "views/Controls.h"
#include "views/CountBadge.h"

#include <algorithm>

namespace views {
namespace {

using Constants::GROUP, Constants::TYPE;

constexpr Color background{0.11, 0.11, 0.11};
constexpr double upperLine = -7;  // From the bar's middle, like the next two.
constexpr double lowerLine = 6;
constexpr double badgeLine = -8;
constexpr double nameLeft = 32;
constexpr double vipGap = 3;
constexpr double moneyFontSize = 12;

constexpr double buttonSide = 880.0 / 27;
constexpr double notiMargin = 5;
constexpr double buttonGap = 10;
constexpr double notiBadgeShift = 8;
constexpr double chatBadgeShift = 12;
constexpr Color notiBadgeTint{230, 46, 0};
constexpr Color chatBadgeTint{92, 168, 29};

/// The stored level of Chinese chess; nullptr until a profile has brought one.
int* ownLevel()
{
    // The result points into the stored levels, so use it at once and don't keep it: replacing the
    // levels would leave it dangling.
    auto& levels = global().user.levels;
    return levels && !levels->empty() ? &levels->front().level : nullptr;
}

ActionBar::Player signedInPlayer()
{
    const core::User& user = global().user;
    const int* level = ownLevel();
    return {user.avatar, user.username, user.money, level ? std::optional(*level) : std::nullopt};
}

// A given type wins. Without one, the user's own type counts only once `vipAccount` is filled;
// until then the result is empty, which hides the badge.
std::optional<int> ownVipType(std::optional<int> given)
{
    return given || !global().user.vipAccount ? given : global().user.type;
}

/// The server has marked them all read, so the pushed ones, which came unread, are read here too.
void markNotificationsSeen()
{
    core::MessageStore& store = global().message;
    if (!store.notification.empty()) {
        // The front entry is taken as the newest, so the list has to be ordered newest first. If
        // its date gives no time, the old mark stays.
        const auto newest = Util::dateToSecond(store.notification.front().createdDate);
        store.dateSeenNotification = newest.value_or(store.dateSeenNotification);
    }
    // Moving the mark is not enough: `countUnreadNotifications` counts an entry for its status as
    // well as for its date, so both have to be cleared.
    for (auto& notification : store.notification) {
        if (notification.status == GAME_DATA.UNREAD)
            notification.status.reset();
    }
    core::saveMessage();
}

}  // namespace

ActionBar::ActionBar(Options options) : middle_(options.bottom - ACTION_BAR_HEIGHT / 2), isPast_(options.isPast)
{
    addRect({WIDTH, ACTION_BAR_HEIGHT}, {WIDTH / 2, middle_}, background).blockTouches();
    addPlayer(options);
    // `addPlayer` has used only the avatar and the VIP type; name, level and money first appear
    // here.
    update(options.player);

    if (options.showBackButton) {
        // Only the back action is moved out, since `addNotiChat` below still reads the other two
        // from `options.actions`.
        add<Button>({.at = {WIDTH - STANDARD_SIZE / 2, middle_},
                     .images = withHighlight("exit"),
                     .onRelease = std::move(options.actions.backButtonAction)});
    }
    // The back button takes the right corner, so beside it the pair moves one STANDARD_SIZE to the
    // left.
    if (options.showNotiChat && !isInChineseChessRoom())
        addNotiChat(options.actions, options.showBackButton ? WIDTH - STANDARD_SIZE : WIDTH);

    // Both callbacks capture `this`, which is why they are tied to the bar's lifetime.
    global().network->addCallback(lifetime(), [this](const protocol::ServerMessage& message) { hear(message); });
    global().notice->addCallback(lifetime(), [this](const core::Notice& notice) {
        if (notice == core::UserNotice::GOT_NOTIFICATION)
            updateNotificationStatus();
    });
}

void ActionBar::update(const Player& player)
{
    changeAvatar(player.avatar);
    changeUserName(player.username);
    levelImg_->setLevel(player.level);
    levelImg_->setVisible(player.level.has_value());
    updateMoneyUser(player.money);

    // A level shown for the signed-in user goes back into the global user, so that a bar made
    // later starts from it. The level of a past game must not overwrite the present one. Nothing
    // is written while no level is stored or none was given.
    if (int* stored = ownLevel(); stored && !isPast_ && player.level && player.username == global().user.username)
        *stored = *player.level;
}

void ActionBar::changeAvatar(std::string id)
{
    avatar_->changeAvatar(std::move(id));
}

void ActionBar::changeUserName(std::string username)
{
    nameLabel_->setText(std::move(username));
}

void ActionBar::setVipType(std::optional<int> type)
{
    iconVip_->setType(type);
}

void ActionBar::updateMoneyUser(protocol::Money money)
{
    moneyLabel_->setText(Util::toNumberWithSymol(money));
}

// Counts afresh from the global conversations, so change those first and call this afterwards.
void ActionBar::updateConversationStatus()
{
    if (conversationBadge_)
        conversationBadge_->setCount(Util::countTotalNewMessage(global().conversations));
}

void ActionBar::updateNotificationStatus()
{
    if (notificationBadge_)
        notificationBadge_->setCount(countUnreadNotifications());
}

void ActionBar::addPlayer(const Options& options)
{
    // With `profileTap` the avatar is made without touch handling of its own, and the tap listener
    // below is what opens the profile. Otherwise the avatar highlights itself and its
    // `avatarEvent` does so.
    avatar_ =
        &add<Avatar>({.id = options.player.avatar, .at = {STANDARD_SIZE / 2, middle_}, .noTouch = options.profileTap});
    // The name is read from the label at the time of the touch, so after `update` the profile
    // opened is that of the player now shown.
    const auto showProfile = [this] { core::showProfile(nameLabel_->getText()); };
    if (options.profileTap)
        avatar_->onTap(showProfile);
    else
        avatar_->avatarEvent.listen(lifetime(), showProfile);

    levelImg_ = &add<LevelBadge>({.at = {nameLeft, middle_ + upperLine}, .anchor = anchor::CenterLeft});
    // Starts right of the level: 32 for the left edge, 14 for the level's default width and 3 for
    // the gap put it at 49.
    iconVip_ = &add<VipBadge>({.type = options.vipType,
                               .at = levelImg_->position() + Point{levelImg_->width() + vipGap, 0},
                               .anchor = anchor::CenterLeft});
    // A long name may reach as far as the Ruby picture, whose left edge lies at (WIDTH -
    // STANDARD_SIZE) / 2.
    nameLabel_ = &add<Label>({.at = {nameLeft, middle_ + lowerLine},
                              .textAlign = Align::Left,
                              .shrinkTo = (WIDTH - STANDARD_SIZE) / 2 - nameLeft});

    addImage(getImagePath("icon_ruby.png"), {STANDARD_SIZE, STANDARD_SIZE}, {WIDTH / 2, middle_ + lowerLine});
    moneyLabel_ = &add<Label>({.at = {WIDTH / 2, middle_ + upperLine}, .textFontSize = moneyFontSize});
}

void ActionBar::addNotiChat(const Actions& actions, double right)
{
    // Placed from the right edge inwards: the notification button's centre is 5 + 16.3 = 21.3
    // units from `right`, and the chat button's is 32.6 + 10 = 42.6 units further left.
    const Point noti{right - notiMargin - buttonSide / 2, middle_};
    const Point chat = noti - Point{buttonSide + buttonGap, 0};
    // The action is copied into the closure, because `actions` is a reference that the button
    // outlives. The badge is not cleared here but in `hear`, once the server has confirmed.
    const auto readNotifications = [then = actions.avatarAction] {
        global().network->httpRequest(
            {GROUP.USER, TYPE.READ_NOTIFICATION, protocol::UserRequest{global().user.username}});
        if (then)
            then();
    };
    add<Button>({.at = noti,
                 .size = {buttonSide, buttonSide},
                 .images = withHighlight("noti"),
                 .onRelease = readNotifications});
    add<Button>({.at = chat,
                 .size = {buttonSide, buttonSide},
                 .images = withHighlight("chat"),
                 .onRelease = actions.btnChatAction});

    notificationBadge_ = &add<CountBadge>(
        {.picture = "red-dot.png", .at = noti + Point{notiBadgeShift, badgeLine}, .tint = notiBadgeTint});
    conversationBadge_ = &add<CountBadge>(
        {.picture = "green-dot.png", .at = chat + Point{chatBadgeShift, badgeLine}, .tint = chatBadgeTint});
    updateNotificationStatus();
    updateConversationStatus();
}

void ActionBar::hear(const protocol::ServerMessage& message)
{
    // A failed answer changes neither store nor badge, so a refused read request leaves the unread
    // count standing.
    if (!message.succeeded())
        return;
    if (message.is(GROUP.USER, TYPE.GET_NOTIFICATION)) {
        // The answer replaces the whole list and is not merged into it.
        global().message.notification = message.dataAs<std::vector<protocol::Notification>>();
        updateNotificationStatus();
    } else if (message.is(GROUP.USER, TYPE.READ_NOTIFICATION)) {
        markNotificationsSeen();
        updateNotificationStatus();
    }
}

// The base class is built first and takes only `actions` out of the options, so `vipType` can
// still be read for `firstVipType_`.
UserBar::UserBar(Options options)
    : ActionBar({.player = signedInPlayer(),
                 .profileTap = options.profileTap,
                 .vipType = ownVipType(options.vipType),
                 .actions = std::move(options.actions),
                 .showBackButton = options.showBackButton,
                 .showNotiChat = options.showNotiChat}),
      first_(signedInPlayer()), firstVipType_(ownVipType(options.vipType))
{
}

void UserBar::reload(std::optional<int> type, std::optional<protocol::Money> money)
{
    const Player present = signedInPlayer();
    // Picture and level are read anew, but name and money come from the time of construction. A
    // bar made with 500 Ruby shows 500 again after a plain `reload()`, even if `updateMoneyUser`
    // has set 300 in between.
    update({present.avatar, first_.username, money.value_or(first_.money), present.level});
    setVipType(type ? type : firstVipType_);
    updateNotificationStatus();
    updateConversationStatus();
}

void getNotification()
{
    const protocol::NotificationRequest all{global().user.username, GAME_DATA.NOTIFICATION_ALL};
    global().network->httpRequest({GROUP.USER, TYPE.GET_NOTIFICATION, all});
}

int countUnreadNotifications()
{
    const core::MessageStore& store = global().message;
    const bool hasSeenMark = store.dateSeenNotification != core::TimeStamp{};
    // With a mark of 1000, an entry dated 1200 counts whatever its status, while one dated 900 or
    // exactly 1000 counts only if it is marked unread. A date that gives no time compares as not
    // newer. An entry that meets both conditions is counted once.
    const auto isUnread = [&store, hasSeenMark](const protocol::Notification& notification) {
        return notification.status == GAME_DATA.UNREAD ||
               (hasSeenMark && Util::dateToSecond(notification.createdDate) > store.dateSeenNotification);
    };
    return static_cast<int>(std::ranges::count_if(store.notification, isUnread));
}

}  // namespace views
