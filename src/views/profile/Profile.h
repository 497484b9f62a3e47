#pragma once

#include "protocol/QuickProfile.h"
#include "views/Kit.h"

namespace views {
class Label;
}

namespace views::profile {

/// A user's public profile: picture, standing, score and what can be done about them. It is bare but for its close
/// button until `renderProfile`.
class Profile : public Group {
public:
    enum class Event { Close, Follow, Unfollow, ViewGame, ViewHistory, Conversation };

    /// `role` is what the follow list knew of the user; without one they count as offline.
    explicit Profile(std::optional<base::Json> role);

    Signal<Event> profileEvent;

    /// Replaces whatever was shown.
    void renderProfile(const protocol::QuickProfile& data);

    /// Turns the first row over and counts one follower more or less. Only after `renderProfile`.
    void setFollowed(bool isFollowed);

private:
    struct Action {
        int row;
        const char* icon;
        double iconSide;
        const std::string& label;
        Event event;
        double bandOpacity = 0.1;
        bool isDimmed = false;
    };

    void renderAvatarSection(const protocol::QuickProfile& data);
    void renderAvatar(const protocol::QuickProfile& data);
    void renderGameInfo(const protocol::QuickProfile& data);
    void renderFollowButton(bool isFollowed);
    void addTitle(int column, const std::string& title);
    Label& addFigure(int column, const std::string& value, double fontSize);
    Group& addAction(const Action& action);

    std::optional<base::Json> role_;
    std::ptrdiff_t numberFollowers_ = 0;
    Group* content_ = nullptr;
    Handle<Group> gameInfo_;
    Handle<Label> followers_;
    Handle<Group> followRow_;
};

}  // namespace views::profile
