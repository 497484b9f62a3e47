/*
 * Applies server profiles to the global user record and answers questions about levels, unlocked
 * features, unseen messages and provinces. setProfile and clearCookiesData change the shared
 * records and save them; the other functions only read their arguments, those records and the
 * constant tables. At sign-in clearCookiesData has to run before setProfile, because it compares
 * the new name with the one still in the record, and setProfile overwrites that one.
 */
#include "core/util/Account.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/constants/Kinds.h"
#include "core/records/Storage.h"
#include "core/util/Text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Util {
namespace {

using Constants::AccountType;

// Positions are one more than the index in the user's `levels`, so that list must keep Chinese
// chess first.
constexpr int chineseChessPosition = 1;
constexpr int gomokuPosition = 2;

/// From level 1, each in the order of core::Language.
constexpr const char* levelTitles[][3] = {
    {"Tập Sự", "Beginner", "见习"},
    {"Nghiệp Dư", "Amateur", "业余"},
    {"Cờ Thủ", "Chess Player", "棋手"},
    {"Chuyên nghiệp", "Professional", "专业的"},
    {"Cao Thủ", "Premaster", "预先大师"},
    {"Kiện Tướng", "Master", "大师"},
    {"Quốc Tế Đại Sư", "Grandmaster", "老师"},
    {"Đặc Cấp QT Đại Sư", "International Grandmaster", "国际大师"},
    {"Kỳ Vương", "King Of Chess", "棋的国王"},
    {"Kỳ Thủ Ngoài Hành Tinh", "Outer Planet", "外星球播放器"},
};

// clang-format off
/// By their number in a profile, from 1.
constexpr const char* provinces[] = {
    "Hà Nội", "Hồ Chí Minh", "Hải Phòng", "Đà Nẵng", "Cần Thơ", "An Giang", "Bà Rịa - Vũng Tàu", "Bắc Giang",
    "Bắc Kạn", "Bạc Liêu", "Bắc Ninh", "Bến Tre", "Bình Định", "Bình Dương", "Bình Phước", "Bình Thuận",
    "Cà Mau", "Cao Bằng", "Đắk Lắk", "Đắk Nông", "Điện Biên", "Đồng Nai", "Đồng Tháp", "Gia Lai",
    "Hà Giang", "Hà Nam", "Hà Tĩnh", "Hải Dương", "Hòa Bình", "Hưng Yên", "Khánh Hòa", "Kiên Giang",
    "Kon Tum", "Lai Châu", "Lâm Đồng", "Lạng Sơn", "Lào Cai", "Long An", "Nam Định", "Nghệ An",
    "Ninh Bình", "Ninh Thuận", "Phú Thọ", "Phú Yên", "Quảng Bình", "Quảng Nam", "Quảng Ngãi", "Quảng Ninh",
    "Quảng Trị", "Sóc Trăng", "Sơn La", "Tây Ninh", "Thái Bình", "Thái Nguyên", "Thanh Hóa", "Thừa Thiên Huế",
    "Tiền Giang", "Trà Vinh", "Tuyên Quang", "Vĩnh Long", "Vĩnh Phúc", "Yên Bái", "", "",
};
// clang-format on
static_assert(std::size(provinces) == 64);

// An absent value leaves the field as it was, so a partial profile can't blank it.
template <class Field, class Value>
void takeIfPresent(Field& field, const std::optional<Value>& value)
{
    if (value)
        field = *value;
}

// Plain assignments, unlike takeIfPresent: an empty optional in the profile empties the user's
// field too, fbUserID included.
void takePersonalData(core::User& user, const protocol::Profile& profile)
{
    user.email = profile.email;
    user.unverifiedEmail = profile.unverifiedEmail;
    user.createdAt = profile.createdAt;
    user.fullname = profile.fullname;
    user.sex = profile.sex;
    user.birthday = profile.birthday;
    user.address = profile.address;
    user.phone = profile.phone;
    user.userId = profile.userId;
    user.city = profile.city;
    user.fbUserID = profile.fbUserID;
    user.isRequiredChangePassword = profile.isRequiredChangePassword;
}

bool hasUnseenMessages(const protocol::Conversation& conversation)
{
    return countNewMessages(conversation) > 0;
}

}  // namespace

void setProfile(const std::optional<protocol::Profile>& profile)
{
    if (!profile)
        return;
    core::User& user = global().user;
    // The hash is derived from the name, so the two change only together.
    if (profile->username) {
        user.username = *profile->username;
        user.usernameHashCode = getStringHashCode(user.username);
    }
    // This list belongs to the cookies, which saveUser below does not write; it reaches the disk
    // with the next saveCookies.
    takeIfPresent(global().cookies.avatarList, profile->avatarList);
    takeIfPresent(user.avatar, profile->avatar);
    takeIfPresent(user.money, profile->money);
    takeIfPresent(user.levels, profile->levels);
    takeIfPresent(user.premiumUser, profile->premiumUser);
    takeIfPresent(user.type, profile->type);
    takeIfPresent(user.points, profile->points);
    takePersonalData(user, *profile);
    core::saveUser();
}

void clearCookiesData(std::string_view username)
{
    core::Global& app = global();
    // A record without a user has an empty name, so an empty argument would match it; the first
    // test sends that case on to the reset.
    if (!username.empty() && username == app.user.username)
        return;
    // This empties the secrets as well, and saveUser then removes the stored hashedPassword and
    // fbAccessToken. The language and country stay, being settings that are not reset here.
    app.user = {};
    app.settings.music = true;
    app.settings.sound = true;
    app.settings.graphicsPath = core::defaultArtworkSet;
    app.message.notification.clear();
    app.message.dateSeenNotification = {};
    core::saveMessage();
    core::saveUser();
    core::saveSettings();
}

bool isActiveFeature(std::optional<int> type, const protocol::VipFeatures& features, int feature)
{
    const AccountType account = Constants::accountTypeOf(type);
    if (account == AccountType::Regular)
        return false;
    // Regular accounts have left by now, so any kind other than Vip is looked up in vip2.
    const std::vector<int>& unlocked = account == AccountType::Vip ? features.vip1 : features.vip2;
    return std::ranges::find(unlocked, feature) != unlocked.end();
}

bool isActiveFeature(int feature)
{
    const core::User& user = global().user;
    // The VIP rules are tested first because the call dereferences them.
    return user.vipAccount && isActiveFeature(user.type, user.vipAccount->features, feature);
}

std::string getExperienceGameCategory(int position)
{
    switch (position) {
    case chineseChessPosition: return Constants::MUI.EXPERIENCE_CHINESE_CHESS_LABEL;
    case gomokuPosition: return Constants::MUI.EXPERIENCE_GOMOKU_LABEL;
    default: return "";
    }
}

int getExperienceGameLevel(int position)
{
    const auto& levels = global().user.levels;
    const bool isGame = position == chineseChessPosition || position == gomokuPosition;
    // The tests run from left to right and guard the index. Caro, position 2, reads index 1; if
    // the list has one entry, 2 <= 1 fails and the level is 0.
    return isGame && levels && position <= std::ssize(*levels) ? (*levels)[position - 1].level : 0;
}

std::string getLevelTitle(int level)
{
    if (level < 1 || level > std::ssize(levelTitles))
        return "";
    // Level 1 reads row 0 and level 10 reads row 9. The column is the numeric value of the
    // language, so reordering core::Language means reordering every row.
    return levelTitles[level - 1][static_cast<int>(core::currentLanguage())];
}

int countNewMessages(const protocol::Conversation& conversation)
{
    const auto own = std::ranges::find(conversation.seens, global().user.username, &protocol::SeenCount::username);
    if (own == conversation.seens.end())
        return 0;
    // Subtracting in 64 bits keeps extreme counts from overflowing: 2147483647 less -1 is
    // 2147483648, which the clamp brings back to the int maximum. A count of 5 with 8 seen gives
    // -3 and so 0.
    const auto unseen = std::int64_t{conversation.count} - own->count;  // The server's numbers may be anything.
    return static_cast<int>(std::clamp<std::int64_t>(unseen, 0, std::numeric_limits<int>::max()));
}

int countTotalNewMessage(const std::vector<protocol::Conversation>& conversations)
{
    // Counts conversations, not messages: unseen counts of 3, 0 and 2 give 2.
    return static_cast<int>(std::ranges::count_if(conversations, hasUnseenMessages));
}

std::string getCityAndProvine(int city)
{
    // 62 reads index 61, the last name; 63 and 64 reach the empty entries that pad the table,
    // while 0 and 65 fall back to index 0.
    return provinces[city >= 1 && city <= std::ssize(provinces) ? city - 1 : 0];
}

}  // namespace Util
