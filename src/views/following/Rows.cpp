/*
 * Holds the building blocks that list rows share: a picture with a name beside it, and a mark at
 * the right end for presence. The functions only add children to the row they are given and keep
 * no state.
 */
#include "views/following/Rows.h"

#include "core/util/Dates.h"
#include "views/Avatar.h"
#include "views/Controls.h"

namespace views::following {
namespace {

constexpr double nameLeft = 50;
constexpr double markRight = 12;
constexpr Size deviceSize{20, 20};
constexpr double nameWidth = 200;
constexpr Color agoColor = palette::ivory.withAlpha(0.55);

}  // namespace

void addName(Group& row, const std::string& name)
{
    row.add<Label>({.text = name,
                    .at = {nameLeft, rowHeight / 2},
                    .width = nameWidth,
                    .textColor = palette::ivory,
                    .textAlign = Align::Left});
}

void addPerson(Group& row, const std::string& avatar, const std::string& username)
{
    row.add<Avatar>({.id = avatar, .at = pictureAt, .size = pictureSize, .noTouch = true});
    addName(row, username);
}

void addPresenceMark(Group& row, const Presence& presence)
{
    const Point at{WIDTH - markRight, rowHeight / 2};
    if (presence.isOnline) {
        // A missing device counts as 0, so an online user whose device is unknown gets the desktop
        // picture.
        const bool onDesktop = presence.lastUsedDevice.value_or(0) == 0;
        row.addImage(getImagePath(onDesktop ? "following/desktop_mac.png" : "following/phone_android.png"), deviceSize,
                     at, anchor::CenterRight);
        return;
    }
    // Two things can be absent here, the date itself and a time stamp read from it. Either way the
    // row gets no mark, rather than a wrong age.
    const auto signedIn = presence.lastLoginAt ? Util::getTimeStamp(*presence.lastLoginAt) : std::nullopt;
    if (!signedIn)
        return;
    row.add<Label>({.text = Util::getTimeHasPass(Util::getCurrentTimeStamp() - *signedIn),
                    .at = at,
                    .textFontSize = 12,
                    .textColor = agoColor,
                    .textAlign = Align::Right});
}

}  // namespace views::following
