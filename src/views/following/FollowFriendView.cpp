/*
 * Runs a search bar above a sliding area that holds the follow and conversation tabs. isSearching_
 * says which of two states the view is in: showSearch and hideSearch switch it and start the
 * tweens, and the field's phases, the icon and the bar lead to them. A search goes out through
 * searched, and its answer is expected back in onSearchFriendData, which lays the results over the
 * space left by the lowered tabs. The tabs are rebuilt whole by renderFollowList whenever the
 * follows or the current tab change.
 */
#include "views/following/FollowFriendView.h"

#include "core/Global.h"
#include "core/util/Account.h"
#include "views/Controls.h"
#include "views/CountBadge.h"
#include "views/TextField.h"
#include "views/following/ConversationList.h"
#include "views/following/FollowList.h"
#include "views/following/Rows.h"
#include "views/following/SearchList.h"

namespace views::following {
namespace {

constexpr double headerHeight = 40;
constexpr double buttonX = 20;
constexpr double fieldLeft = 44;
constexpr double iconInset = 22;
constexpr double guideRoom = 24;
constexpr double tabHeight = ROW_HEIGHT;
constexpr double underlineHeight = 2;
constexpr double mostResultsShown = 4.5;
constexpr double badgeGap = 12;
constexpr double faint = 0.5;

constexpr auto slideTime = 300ms;
constexpr auto flyTime = 400ms;
constexpr auto flyDelay = 50ms;
constexpr auto backOutDelay = 300ms;
constexpr auto exitBackDelay = 700ms;
constexpr auto resetDelay = 400ms;

constexpr Color groundColor = palette::lacquer;
constexpr Color guideColor = palette::ivory.withAlpha(0.6);
constexpr Color tabColor = palette::lacquerLight;

/// Byte lengths, as the server counts them.
constexpr std::size_t shortestSubmitted = 3;
// A tap on the icon is content with one byte where the keyboard's submit asks for three.
constexpr std::size_t shortestTapped = 1;

}  // namespace

// The choice is kept in the session and not in the view, so a view opened later starts on the same
// tab.
Tab FollowFriendView::getCurrentTab()
{
    return global().session.followTab;
}

FollowFriendView::FollowFriendView(std::function<void()> onClose)
{
    addRect({WIDTH, HEIGHT}, screenCenter(), groundColor).blockTouches();
    // Added before the header, so the tabs lie beneath the bar. Its y of headerHeight is the
    // resting place that moveArea counts from.
    area_ = &addGroup({0, headerHeight});
    addHeader(std::move(onClose));
}

void FollowFriendView::addHeader(std::function<void()> onClose)
{
    auto& bar = addRect({WIDTH, headerHeight}, {}, palette::panel, anchor::TopLeft);
    bar.onTap([this] {
        if (!isSearching_)
            showSearch();
    });
    addRect({WIDTH, 1}, {0, headerHeight}, palette::hairline, anchor::BottomLeft);

    exitButton_ = &add<Button>({.at = {buttonX, headerHeight / 2},
                                .size = {headerHeight, headerHeight},
                                .images = withoutHighlight("following/Back_icon"),
                                .onRelease = std::move(onClose)});
    // The field reaches from fieldLeft to 42 short of the right edge, and its position is the
    // middle of that stretch: with a WIDTH of 320 it would run from 44 to 278, centred on 161.
    field_ = &add<engine::TextField>({.at = {(fieldLeft + WIDTH - iconInset - buttonX) / 2, headerHeight / 2},
                                      .size = {WIDTH - iconInset - buttonX - fieldLeft, STANDARD_SIZE},
                                      .placeholder = MUI.FOLLOW__SEARCH_TEXT,
                                      .font = {.size = FONT_SIZE},
                                      .color = palette::ivory,
                                      .placeholderColor = palette::ivory.withAlpha(0.5)});
    field_->setAlpha(faint);
    field_->userInput.listen(lifetime(), [this](EditPhase phase) { hear(phase); });
    icon_ = &add<Button>({.at = {WIDTH - iconInset, headerHeight / 2},
                          .images = withoutHighlight("following/searching"),
                          .onRelease = [this] { tapIcon(); }});
    icon_->setAlpha(faint);
}

void FollowFriendView::hear(EditPhase phase)
{
    const bool isEmpty = field_->text().empty();
    switch (phase) {
    case EditPhase::Began:
        if (!isSearching_)
            showSearch();
        else if (isEmpty)
            removeResults();
        return;
    case EditPhase::Editing:
        if (!isSearching_) {
            showSearch();
        } else if (isEmpty) {
            // The tabs may stand low after the results went on focus, so they come back even without results.
            removeResults();
            moveArea(guideRoom);
        }
        return;
    case EditPhase::Submitted: return submit();
    // Text left in the field keeps the search open when the keyboard goes; an empty field closes
    // it.
    case EditPhase::Ended:
        if (isSearching_ && isEmpty)
            hideSearch();
        return;
    }
}

void FollowFriendView::submit()
{
    if (!isSearching_)
        showSearch();
    // Counts bytes and not letters: "ab" is too short, while "éa" has three bytes in UTF-8 and is
    // sent.
    if (const auto text = field_->text(); text.size() >= shortestSubmitted)
        searched.emit(text);
}

void FollowFriendView::tapIcon()
{
    // The first tap just opens the search; a tap while it is open sends the text.
    if (!isSearching_)
        return showSearch();
    if (const auto text = field_->text(); text.size() >= shortestTapped)
        searched.emit(text);
}

void FollowFriendView::showSearch()
{
    isSearching_ = true;
    // What a close just began must not undo the opening, nor the other way round.
    engine::cancelTweens(*exitButton_);
    engine::cancelTweens(*icon_);
    engine::tween(*exitButton_, {.time = slideTime, .x = -headerHeight});
    moveArea(guideRoom);
    // The guide and the back button wait until the icon has faded in, 300 ms later. The search may
    // have been closed by then, hence the check.
    engine::tween(*icon_, {.time = slideTime, .alpha = 1}, [this] {
        if (!isSearching_)
            return;
        guide_.remove();
        guide_ = add<Label>({.text = MUI.FOLLOW__SEARCH_GUIDE_TEXT,
                             .at = {fieldLeft, headerHeight + guideRoom / 2},
                             .width = WIDTH - fieldLeft - buttonX,
                             .textFontSize = 12,
                             .textColor = guideColor,
                             .textAlign = Align::Left});
        field_->setAlpha(1);
        // The button of the last close may still be leaving, which takes 300 ms of delay and 300
        // of sliding, while a reopening gets here after 300. Removing it avoids having two.
        backButton_.remove();
        auto& back = add<Button>({.at = {-buttonX, headerHeight / 2},
                                  .size = {headerHeight, headerHeight},
                                  .images = withoutHighlight("following/Back_icon"),
                                  .onRelease = [this] {
                                      // Emptied before closing, so that the next search doesn't
                                      // open with the old text.
                                      field_->setText("");
                                      hideSearch();
                                  }});
        engine::tween(back, {.time = flyTime, .delay = flyDelay, .x = buttonX, .rotation = 360});
        backButton_ = back;
    });
}

void FollowFriendView::hideSearch()
{
    // Cleared first, so that an Ended phase brought on by hiding the keyboard finds the search
    // closed and doesn't come back here.
    isSearching_ = false;
    if (backButton_) {
        // The callback holds its own handle, so it removes this very button even if backButton_
        // refers to a newer one by then.
        engine::tween(*backButton_, {.time = slideTime, .delay = backOutDelay, .x = -headerHeight},
                      [back = backButton_]() mutable { back.remove(); });
    }
    moveArea(0);
    field_->setAlpha(faint);
    engine::cancelTweens(*icon_);
    engine::cancelTweens(*exitButton_);
    icon_->setAlpha(faint);
    hideKeyboard();
    guide_.remove();
    // The back button is gone after 600 ms, so the exit button, starting at 700, slides into a
    // free place.
    engine::tween(*exitButton_, {.time = slideTime, .delay = exitBackDelay, .x = buttonX});
    // Waits until the area's slide of 300 ms is over. The follow list is looked up at that moment,
    // as the conversation tab may be the one showing.
    resetList_.once(resetDelay, [this] {
        if (followList_)
            followList_->resetData();
    });
    removeResults();
}

void FollowFriendView::onSearchFriendData(std::vector<protocol::FoundUser> users)
{
    // An answer that arrives after the search was closed is dropped, or it would push the tabs
    // down again.
    if (!isSearching_)
        return;
    hideKeyboard();
    removeResults();
    // Three users give three rows and ten give four and a half, each plus 2; the others are beyond
    // the lower edge. No users give a height of 2.
    const double height = std::min(static_cast<double>(users.size()), mostResultsShown) * rowHeight + 2;
    auto& results = add<SearchList>(std::move(users), headerHeight, height);
    results.onSelectSearchResult.listen(results.lifetime(),
                                        [this](const protocol::FoundUser& user) { onSelectSearchResult.emit(user); });
    results_ = results;
    // The tabs move down by the height of the results, which also take the place of the guide.
    moveArea(height);
    guide_.remove();
}

// Leaves the area where it is; a caller that wants the tabs back up has to call moveArea too.
void FollowFriendView::removeResults()
{
    results_.remove();
}

// The offset counts from the lower edge of the header: 0 at rest, guideRoom for the guide, or the
// height of the results. Dropping the running slide lets the latest call decide where the area
// ends up.
void FollowFriendView::moveArea(double offset)
{
    engine::cancelTweens(*area_);
    engine::tween(*area_, {.time = slideTime, .y = headerHeight + offset});
}

void FollowFriendView::setFollows(std::vector<protocol::Follow> follows)
{
    // Kept so that switching tabs can rebuild the list without new data.
    follows_ = std::move(follows);
    renderFollowList();
}

void FollowFriendView::renderFollowList()
{
    // The old tabs go before the new ones are built. These go into area_ and so take on its
    // present offset, even in the middle of a slide.
    tabArea_.remove();
    auto& area = area_->addGroup();
    tabArea_ = area;
    area.addRect({WIDTH, HEIGHT}, {}, groundColor, anchor::TopLeft).blockTouches();
    addTab(area, Tab::FOLLOW, MUI.FOLLOW__LIST_TITLE);
    addTab(area, Tab::CONVERSATION, MUI.FOLLOW__CONVERSATION_TITLE);

    const double listHeight = HEIGHT - headerHeight - tabHeight;
    if (getCurrentTab() == Tab::FOLLOW) {
        auto& list = area.add<FollowList>(follows_, tabHeight, listHeight);
        followList_ = list;
        list.chosen.listen(list.lifetime(), [this](const protocol::Follow& follow) { followChosen.emit(follow); });
    } else {
        // The conversations are read at this point, as is the total on the badge, so later
        // messages call for another render.
        auto& list = area.add<ConversationList>(global().conversations, tabHeight, listHeight);
        list.chosen.listen(list.lifetime(),
                           [this](const protocol::Conversation& chosen) { conversationChosen.emit(chosen); });
    }
}

void FollowFriendView::addTab(Group& area, Tab tab, const std::string& title)
{
    const bool isCurrent = tab == getCurrentTab();
    const double left = tab == Tab::FOLLOW ? 0 : WIDTH / 2;
    auto& strip = area.addGroup({left, 0});
    strip.addRect({WIDTH / 2, tabHeight}, {}, tabColor, anchor::TopLeft);
    auto& label = strip.add<Label>({.text = title,
                                    .at = {WIDTH / 4, tabHeight / 2},
                                    .width = WIDTH / 2 - 2 * STANDARD_SIZE,
                                    .textColor = isCurrent ? palette::gold : palette::ivory,
                                    .bold = isCurrent});
    if (tab == Tab::CONVERSATION) {
        // Shown on the conversation tab whether or not it is current, with the total over all
        // conversations.
        auto& badge = strip.add<CountBadge>({.picture = "red-dot.png", .at = {label.left() - badgeGap, tabHeight / 2}});
        badge.setCount(Util::countTotalNewMessage(global().conversations));
    }
    if (isCurrent)
        strip.addRect({WIDTH / 2, underlineHeight}, {0, tabHeight}, COLOR::ORANGE, anchor::BottomLeft);
    strip.onTap([this, tab] { chooseTab(tab); });
}

void FollowFriendView::chooseTab(Tab tab)
{
    hideKeyboard();
    if (tab == getCurrentTab())
        return;
    // Has to be set before rendering, which asks getCurrentTab what to build.
    global().session.followTab = tab;
    renderFollowList();
}

}  // namespace views::following
