/*
 * Shows a player's profile: portrait, name, money and badge, above a sliding section with three
 * figures and four action rows. The constructor lays the ground and the close button, which stay;
 * renderProfile() clears content_ and builds the rest from a QuickProfile. It has to run before
 * setFollowed(), which redraws the follower count and the follow row inside the section. Buttons
 * only emit an event through profileEvent and leave the work to its listener.
 */
#include "views/profile/Profile.h"

#include "core/Global.h"
#include "core/ResourceProvider.h"
#include "core/util/Money.h"
#include "views/Badges.h"
#include "views/Controls.h"

#include <fmt/core.h>

#include <algorithm>

namespace views::profile {
namespace {

using protocol::QuickProfile;

constexpr Color ground{28, 28, 28};
constexpr Size closeSize{40, 40};

constexpr double avatarY = 80;
constexpr Size avatarSize{80, 80};
constexpr Size ringSize{85, 85};
constexpr Point levelOffset{27, 30};
constexpr double levelRoom = 19;
constexpr auto avatarDelay = 800ms;
constexpr auto levelDelay = 1200ms;
constexpr auto fadeTime = 300ms;

constexpr double nameY = 135;
constexpr double moneyY = 155;
constexpr double amountIndent = 25;
constexpr Size badgeSize{20, 10};
constexpr double badgeGap = 5;

// The game section slides down from over the name. Its measures count from where it comes to rest.
constexpr Color sectionGround{40, 40, 40};
constexpr double sectionTop = 190;
constexpr double slideLength = 150;
constexpr auto slideDelay = 400ms;
constexpr auto slideTime = 300ms;

// The values are the column positions from the left, used as such by columnX() and addTitle().
enum Column { Score, Ratio, Followers };
constexpr int columns = 3;
constexpr double titleY = 210;
constexpr double figureY = 235;
constexpr double figureSize = 15;
constexpr double followersSize = 14;
constexpr double recountedSize = 13;
constexpr Size dividerSize{1, 30};
constexpr Color figureColor{255, 114, 0, 0.8};

constexpr int lastRow = 3;
constexpr double firstRowY = 290;
constexpr double rowHeight = 50;
constexpr double rowPitch = 60;
constexpr double iconX = 40;
constexpr double labelX = 75;
constexpr double margin = 4;

double columnWidth()
{
    return WIDTH / columns;
}

// The middle of a column: at a width of 300 the columns are 100 wide and centred on 50, 150 and
// 250.
double columnX(int column)
{
    return (column + 0.5) * columnWidth();
}

/// The rows close up on a short screen.
double rowY(int row)
{
    // The lowest middle the last row may have while keeping the margin below it. At a height of
    // 480 that is 480 - 4 - 25 = 451, so the pitch shrinks to (451 - 290) / 3, about 53.7; at 568
    // there is room for the full 60.
    const double lowest = HEIGHT - margin - rowHeight / 2;
    return firstRowY + row * std::min(rowPitch, (lowest - firstRowY) / lastRow);
}

std::string winRatio(const QuickProfile& data)
{
    const double won = data.chineseChessWinningMatch;
    // Draws count as matches played: 6 won, 3 lost and 1 drawn give 60.0%. A player without
    // matches gets 0.0% instead of a division by zero.
    const double total = won + data.chineseChessLosingMatch + data.chineseChessDrawingMatch;
    return fmt::format("{:.1f}%", total > 0 ? won / total * 100 : 0);
}

const char* ringOf(const std::optional<base::Json>& role, const QuickProfile& data)
{
    // No role gives the "off" ring. The "playing" ring needs both a role other than "viewer" and a
    // table.
    if (!role)
        return "profile/avatar_border_off.png";
    return role->asString() == "viewer" || data.tableId.empty() ? "profile/avatar_border_online.png"
                                                                : "profile/avatar_border_playing.png";
}

/// An account type that this client does not know counts as a VIP.
std::optional<int> badgeOf(std::optional<int> type)
{
    return !type || type == GAME_DATA.REGULAR || type == GAME_DATA.VIP2 ? type : GAME_DATA.VIP1;
}

void fadeIn(DisplayObject& object, Duration delay)
{
    // Alpha is already 0 when the delay starts, so the object stays unseen until its turn.
    object.setAlpha(0);
    engine::tween(object, {.time = fadeTime, .delay = delay, .alpha = 1});
}

}  // namespace

Profile::Profile(std::optional<base::Json> role) : role_(std::move(role))
{
    addRect({WIDTH, HEIGHT}, screenCenter(), ground).blockTouches();
    // Everything that renderProfile() replaces goes into this group. The close button is added to
    // the page itself, after it, so it survives a clear() and lies above the content.
    content_ = &addGroup();
    add<Button>({.at = {closeSize.width / 2, closeSize.height / 2},
                 .size = closeSize,
                 .images = withoutHighlight("following/Back_icon"),
                 .onRelease = [this] { profileEvent.emit(Event::Close); }});
}

void Profile::renderProfile(const QuickProfile& data)
{
    content_->clear();
    // Set before renderGameInfo(), which prints the count from this member; setFollowed() later
    // goes on from it.
    numberFollowers_ = std::ssize(data.followers);
    renderAvatar(data);
    renderAvatarSection(data);
    renderGameInfo(data);
}

void Profile::setFollowed(bool isFollowed)
{
    // Adjusts the count by one without asking for new data, so it must be called once for each
    // change: a repeated true would add another follower.
    numberFollowers_ += isFollowed ? 1 : -1;
    // The figure is replaced, not edited, because its font size changes too; the old label has to
    // go or both would overlap.
    followers_.remove();
    followers_ = addFigure(Followers, std::to_string(numberFollowers_), recountedSize);
    renderFollowButton(isFollowed);
}

void Profile::renderAvatar(const QuickProfile& data)
{
    auto& portrait = content_->addGroup({WIDTH / 2, avatarY});
    // A stock picture is set first, then the path that the resource provider returns. The provider
    // also gets show, bound to the picture's lifetime because a later renderProfile() removes the
    // picture.
    auto& picture = portrait.addImage(Util::getAvatarPath("000.png"), avatarSize);
    const auto show = [&picture](const std::string& path) { picture.setPath(path); };
    show(global().resourceProvider->freshAvatarPicture(data.avatar, {picture.lifetime(), show}));
    portrait.addImage(getImagePath(ringOf(role_, data)), ringSize);
    fadeIn(portrait, avatarDelay);

    // The level belongs to content_, not to the portrait, so it fades in by itself: the portrait
    // is done after 800 + 300 = 1100 ms and the level starts at 1200.
    fadeIn(content_->add<Label>({.text = std::to_string(data.chineseChessLevel),
                                 .at = portrait.position() + levelOffset,
                                 .textFontSize = 18,
                                 .bold = true,
                                 .shrinkTo = levelRoom}),
           levelDelay);
}

void Profile::renderAvatarSection(const QuickProfile& data)
{
    content_->add<Label>({.text = data.username,
                          .at = {WIDTH / 2, nameY},
                          .width = WIDTH - 2 * iconX,
                          .textFontSize = 16,
                          .bold = true});

    // Laid out from x = 0 first and centred at the end, when the width of amount and badge is
    // known.
    auto& line = content_->addGroup({0, moneyY});
    line.addImage(getImagePath("icon_ruby.png"), {STANDARD_SIZE, STANDARD_SIZE}, {}, anchor::CenterLeft);
    const auto& amount = line.add<Label>(
        {.text = Util::toNumberWithSymol(data.money), .at = {amountIndent, 0}, .textAlign = Align::Left});
    const auto& badge = line.add<VipBadge>({.type = badgeOf(data.type),
                                            .at = {amount.right() + badgeGap, 0},
                                            .size = badgeSize,
                                            .anchor = anchor::CenterLeft});
    const double end = badge.isVisible() ? badge.x() + badgeSize.width : amount.right();
    line.setX((WIDTH - end - 2 * badgeGap) / 2);
}

void Profile::renderGameInfo(const QuickProfile& data)
{
    // Children use their resting coordinates; the group alone is shifted up by 150 and brought
    // back to 0 by the tween at the end.
    gameInfo_ = content_->addGroup({0, -slideLength});
    // A full screen high from 190 down, so even at the start of the slide it reaches 40 past the
    // lower edge and leaves no bare strip.
    gameInfo_->addRect({WIDTH, HEIGHT}, {0, sectionTop}, sectionGround, anchor::TopLeft);

    addTitle(Score, MUI.PROFILE__GAME_SCORE_TITLE);
    addFigure(Score, fmt::format("{}/{}", data.chineseChessWinningMatch, data.chineseChessLosingMatch), figureSize);
    addTitle(Ratio, MUI.PROFILE__RATIO_WIN_TITLE);
    addFigure(Ratio, winRatio(data), figureSize);
    addTitle(Followers, MUI.PROFILE__NUMBER_FOLLOW_TITLE);
    followers_ = addFigure(Followers, std::to_string(numberFollowers_), followersSize);

    Action watch{1, "profile/chess.png", 35, MUI.PROFILE__NUMBER_VIEW_GAME_BUTTON, Event::ViewGame};
    // Dimmed when the player is at no table, or when this client has a table of its own.
    watch.isDimmed = data.tableId.empty() || !global().cookies.chineseChess.tableId.empty();
    renderFollowButton(data.isFollowed);
    addAction(watch);
    addAction({2, "profile/history.png", 33, MUI.PROFILE__NUMBER_VIEW_HISTORY_BUTTON, Event::ViewHistory});
    addAction({3, "profile/bubbletalk.png", 33, MUI.PROFILE__OPEN_CONVERSATION, Event::Conversation});

    engine::tween(*gameInfo_, {.time = slideTime, .delay = slideDelay, .y = 0, .easing = Easing::InOutQuad});
}

void Profile::renderFollowButton(bool isFollowed)
{
    // Both variants take row 0, so whichever is drawn stands in the same place.
    const Action follow{0, "profile/follow.png", 40, MUI.PROFILE__NUMBER_FOLLOW_BUTTON, Event::Follow};
    const Action unfollow{0, "profile/unfollow.png", 38, MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON, Event::Unfollow, 0.05};
    followRow_.remove();
    // Kept, unlike the other rows, because a change of follow state has to remove it.
    followRow_ = addAction(isFollowed ? unfollow : follow);
}

void Profile::addTitle(int column, const std::string& title)
{
    // The divider stands on the column's left border, so the first column has none.
    if (column > 0)
        gameInfo_->addRect(dividerSize, {column * columnWidth(), figureY}, palette::white.withAlpha(0.2));
    gameInfo_->add<Label>({.text = title, .at = {columnX(column), titleY}, .shrinkTo = columnWidth() - 2 * margin});
}

Label& Profile::addFigure(int column, const std::string& value, double fontSize)
{
    return gameInfo_->add<Label>({.text = value,
                                  .at = {columnX(column), figureY},
                                  .textFontSize = fontSize,
                                  .textColor = figureColor,
                                  .bold = true,
                                  .shrinkTo = columnWidth() - 2 * margin});
}

/// The whole band is the button; the icon and the label let touches through to it.
Group& Profile::addAction(const Action& action)
{
    auto& row = gameInfo_->addGroup({0, rowY(action.row)});
    // The event is copied into the handler, as the Action passed in may be a temporary.
    row.add<Button>({.at = {WIDTH / 2, 0},
                     .size = {WIDTH, rowHeight},
                     .shape = {.fill = {palette::white.withAlpha(action.bandOpacity), palette::white.withAlpha(0.2)}},
                     .onRelease = [this, event = action.event] { profileEvent.emit(event); }});
    auto& icon = row.addImage(getImagePath(action.icon), {action.iconSide, action.iconSide}, {iconX, 0});
    auto& label = row.add<Label>({.text = action.label,
                                  .at = {labelX, 0},
                                  .textFontSize = 15,
                                  .textAlign = Align::Left,
                                  .shrinkTo = WIDTH - labelX - margin});
    // Dimming fades the icon and label only; the button still emits its event, so the listener has
    // to handle ViewGame in that state too.
    if (action.isDimmed) {
        icon.setAlpha(0.2);
        label.setAlpha(0.3);
    }
    return row;
}

}  // namespace views::profile
