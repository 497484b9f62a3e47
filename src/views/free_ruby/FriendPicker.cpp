/*
 * Shows the friends in rows that are drawn on demand from shown_, a list of places in the owner's
 * vector. filter() rebuilds shown_ and the rows, then refresh() redraws them and the count; a tap
 * on a friend or on the select-all box writes isChecked straight into the owner's friends and also
 * ends in refresh(). As shown_ holds indices, an owner that removes friends must call refilter()
 * before the grid is drawn or tapped again. Invite carries no names, since the choice already
 * stands in the owner's vector.
 */
#include "views/free_ruby/FriendPicker.h"

#include "base/Pattern.h"
#include "engine/ListView.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/TextField.h"

#include <algorithm>

namespace views {
namespace {

constexpr int cellsPerRow = 4;
constexpr double rowHeight = 80;
constexpr double headerHeight = 40;
constexpr double footerHeight = 80;
constexpr double cellWidth = 76;
constexpr double pictureSide = 44;
constexpr double ringSide = 54;
constexpr double tickSide = 18;
constexpr Size inviteSize{140, 36};
constexpr double boxSide = 22;

// Changes only the bytes A to Z, so the bytes of accented letters in UTF-8 stay whole, and those
// letters match only in the same case.
std::string folded(std::string text)
{
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

// Keeps a reference, so the vector must outlive the picker.
FriendPicker::FriendPicker(std::vector<protocol::FacebookFriend>& friends) : friends_(friends)
{
    auto& ground = addImage(getImagePath("facebook-friend-bg.png"), {WIDTH, HEIGHT}, screenCenter());
    ground.blockTouches();
    ground.onTap(hideKeyboard);
    grid_ = &add<engine::ListView>({.at = {0, headerHeight},
                                    .size = {WIDTH, HEIGHT - headerHeight - footerHeight},
                                    .onRowRender = [this](const engine::Row& row) { drawRow(row); }});
    grid_->touched.listen(lifetime(), [](const Touch&) { hideKeyboard(); });
    addHeader();
    addFooter();
    // Comes last, because it uses grid_ and, through refresh(), count_, which the steps above
    // create.
    filter();
}

void FriendPicker::addHeader()
{
    addImage(getImagePath("facebook-friend-search-icon.png"), {24, 24}, {20, headerHeight / 2});
    search_ = &add<TextField>({.placeholder = MUI.FACEBOOK_FRIEND_BOX_INPUT_PLACE_HOLDER,
                               .at = {WIDTH / 2, headerHeight / 2},
                               .width = WIDTH - 84});
    search_->setColor(palette::ivory);
    search_->userInput.listen(lifetime(), [this](EditPhase) {
        search_->setColor(palette::ivory);  // The field's own colour suits a light ground.
        filter(search_->text());
    });
    add<Button>({.at = {WIDTH - 20, headerHeight / 2},
                 .images = withoutHighlight("facebook-friend-exit-icon"),
                 .onRelease = [this] { dialogEvent.emit(Event::Exit); }});
}

void FriendPicker::addFooter()
{
    const double top = HEIGHT - footerHeight;
    count_ = &add<Label>(
        {.text = "", .at = {WIDTH / 2, top + 12}, .textFontSize = FONT_SIZE - 1, .textColor = palette::ivory});
    auto& invite =
        add<Button>({.at = {WIDTH / 2 - 70, top + 48},
                     .size = inviteSize,
                     .images = {getImagePath("facebook-friend-btn.png"), getImagePath("facebook-friend-btn-hover.png")},
                     .text = "     " + MUI.FACEBOOK_FRIEND_BOX_INVITE_BTN,
                     .onRelease = [this] { dialogEvent.emit(Event::Invite); }});
    // Placed from the button's centre: -70 + 20 puts the icon at -50, in the room that the label's
    // leading spaces leave.
    invite.addImage(getImagePath("facebook-friend-fb-icon.png"), {20, 20}, {-inviteSize.width / 2 + 20, 0});

    auto& all = add<Label>({.text = MUI.FACEBOOK_FRIEND_BOX_SELECTE_ALL,
                            .at = {WIDTH - 20 - boxSide - 8, top + 48},
                            .width = 110,
                            .textColor = palette::ivory,
                            .textAlign = Align::Right});
    all.onTap([this] { switchSelectAll(); });
    const Point boxAt{WIDTH - 20 - boxSide / 2, top + 48};
    // Both pictures share one place and one of them is visible at a time, so each needs the tap
    // handler.
    boxOff_ = &addImage(getImagePath("facebook-friend-check-box-non-select.png"), {boxSide, boxSide}, boxAt);
    boxOn_ = &addImage(getImagePath("facebook-friend-check-box.png"), {boxSide, boxSide}, boxAt);
    boxOn_->setVisible(false);
    boxOff_->onTap([this] { switchSelectAll(); });
    boxOn_->onTap([this] { switchSelectAll(); });
}

void FriendPicker::filter(const std::string& text)
{
    shown_.clear();
    const auto wanted = folded(text);
    for (std::size_t index = 0; index < friends_.size(); ++index) {
        if (text.empty() || folded(friends_[index].username).find(wanted) != std::string::npos)
            shown_.push_back(index);
    }
    grid_->deleteAllRows();
    // Rounds up: 9 matches give (9 + 3) / 4 = 3 rows, and no matches give no row.
    for (std::size_t row = 0; row < (shown_.size() + cellsPerRow - 1) / cellsPerRow; ++row)
        grid_->insertRow({.height = rowHeight});
    refresh();
}

void FriendPicker::refilter()
{
    filter(search_->text());
}

void FriendPicker::refresh()
{
    // An empty vector gets no rows from filter(), so there is nothing to redraw.
    if (!friends_.empty())
        grid_->reloadData();
    // Counts over all friends, also those the search hides; an unset isChecked counts as not
    // chosen.
    const auto chosen = std::ranges::count_if(friends_, [](const auto& one) { return one.isChecked.value_or(false); });
    count_->setText(base::formatPattern(MUI.FACEBOOK_FRIEND_BOX_INPUT_CHECK_STATISTIC, chosen, friends_.size()));
}

void FriendPicker::drawRow(const engine::Row& row)
{
    const double left = (row.size.width - cellsPerRow * cellWidth) / 2;
    for (int slot = 0; slot < cellsPerRow; ++slot) {
        // Row 2, slot 1 is place 9; with 9 matches that is past the end, so the last row stops
        // after one friend.
        const auto place = row.index * cellsPerRow + static_cast<std::size_t>(slot);
        if (place >= shown_.size())
            return;
        const auto& shownFriend = friends_[shown_[place]];
        const bool chosen = shownFriend.isChecked.value_or(false);
        const Point picture{left + cellWidth * (slot + 0.5), 32};
        // A clear rectangle makes the whole cell, not just the picture, answer a tap.
        auto& area = row.group.addRect({cellWidth, rowHeight}, {picture.x, rowHeight / 2}, palette::clear);
        row.group.add<FacebookAvatar>(
            {.address = shownFriend.avatar, .at = picture, .size = {pictureSide, pictureSide}});
        row.group.addImage(
            getImagePath(chosen ? "facebook-friend-green-border.png" : "facebook-friend-white-border.png"),
            {ringSide, ringSide}, picture);
        if (chosen)
            row.group.addImage(getImagePath("facebook-friend-check-icon.png"), {tickSide, tickSide},
                               picture + Point{pictureSide / 2 - 4, -pictureSide / 2 + 4});
        row.group.add<Label>({.text = shownFriend.username,
                              .at = {picture.x, 70},
                              .width = cellWidth - 4,
                              .textFontSize = FONT_SIZE - 3,
                              .textColor = palette::ivory});
        // Finds the friend by id and not by place, as the places may have changed since the row
        // was drawn. It sets the opposite of the state that was drawn, and refresh() redraws the
        // row with a handler for the new state. Entries of shown_ that share the id change
        // together.
        area.onTap([this, userId = shownFriend.userId, chosen] {
            for (const auto index : shown_) {
                if (friends_[index].userId == userId)
                    friends_[index].isChecked = !chosen;
            }
            refresh();
        });
    }
}

void FriendPicker::switchSelectAll()
{
    isAllSelected_ = !isAllSelected_;
    boxOn_->setVisible(isAllSelected_);
    boxOff_->setVisible(!isAllSelected_);
    // Reaches the friends hidden by the search too.
    for (auto& one : friends_)
        one.isChecked = isAllSelected_;
    refresh();
}

}  // namespace views
