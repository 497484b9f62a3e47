#pragma once

#include "core/constants/Tabs.h"
#include "engine/TextField.h"
#include "engine/Timer.h"
#include "protocol/Conversations.h"
#include "protocol/Follows.h"
#include "views/Kit.h"

namespace views {
class Button;
}

namespace views::following {

using Tab = Constants::FOLLOW_CONVERSATION_TABS;

class FollowList;

/// The social hub: a search for users along the top, and below it a tab of the users followed and one of the
/// conversations. It shows what it is given and reports what the user wants; the screen talks to the server.
class FollowFriendView : public Group {
public:
    explicit FollowFriendView(std::function<void()> onClose);

    /// A search for names that hold this text.
    Signal<std::string> searched;
    Signal<protocol::FoundUser> onSelectSearchResult;
    Signal<protocol::Follow> followChosen;
    Signal<protocol::Conversation> conversationChosen;

    /// The tab chosen last, during this run.
    [[nodiscard]] static Tab getCurrentTab();

    /// Both draw the tab area again.
    void setFollows(std::vector<protocol::Follow> follows);
    void conversationsChanged() { renderFollowList(); }

    /// Shows the users found, if the search is still open.
    void onSearchFriendData(std::vector<protocol::FoundUser> users);

    [[nodiscard]] bool isSearchOpen() const { return isSearching_; }

private:
    void addHeader(std::function<void()> onClose);
    void hear(engine::EditPhase phase);
    void submit();
    void tapIcon();
    void showSearch();
    void hideSearch();
    void removeResults();
    void moveArea(double offset);
    void renderFollowList();
    void addTab(Group& area, Tab tab, const std::string& title);
    void chooseTab(Tab tab);

    std::vector<protocol::Follow> follows_;
    bool isSearching_ = false;
    Group* area_ = nullptr;  ///< Holds the tab area, and slides down to make room under the search.
    Handle<Group> tabArea_;
    Handle<FollowList> followList_;
    engine::Timer resetList_;  ///< Some time after the search closes.
    Handle<DisplayObject> results_;
    Handle<DisplayObject> guide_;
    Handle<Button> backButton_;
    Button* exitButton_ = nullptr;
    engine::TextField* field_ = nullptr;
    Button* icon_ = nullptr;
};

}  // namespace views::following
