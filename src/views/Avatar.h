#pragma once

#include "core/constants/Gomoku.h"
#include "views/Kit.h"

namespace views {

/// Of a user who has chosen none.
inline constexpr const char* defaultAvatar = "000";

/// A user's picture, centred on its position. One that must be downloaded shows the placeholder until it is there.
class Avatar : public Group {
public:
    struct Options {
        std::string id;  ///< "000" to "026", or a path on the game server.
        Point at;
        Size size{STANDARD_SIZE, STANDARD_SIZE};
        bool noTouch = false;  ///< No highlight and no event: touches pass through.
        Constants::AVATAR mood = Constants::AVATAR::NORMAL;
    };

    explicit Avatar(Options options);

    /// A touch on the picture is over, even if a scrolling list took it away: inside a list, prefer `onTap`.
    Signal<> avatarEvent;

    /// A tap was completed on the picture.
    Signal<> touchEvent;

    [[nodiscard]] const std::string& id() const { return id_; }
    void changeAvatar(std::string id);

    /// A face in the corner of the picture; none for `NORMAL`.
    void showMood(Constants::AVATAR mood);
    void happy() { showMood(Constants::AVATAR::HAPPY); }
    void sad() { showMood(Constants::AVATAR::SAD); }
    void surprise() { showMood(Constants::AVATAR::SURPRISE); }

    /// An avatar that is not enabled lets touches pass, as one made with `noTouch` does.
    void setEnabled(bool enabled);

private:
    [[nodiscard]] std::string picturePath();
    void highlightWhileTouched(Size size);

    std::string id_;
    Image& picture_;
    Size size_;
    Image* mood_ = nullptr;
    Image* highlight_ = nullptr;
    bool enabled_;
};

/// A Facebook profile picture from its address. It takes no touches.
class FacebookAvatar : public Group {
public:
    struct Options {
        std::string address;
        Point at;
        Size size{Constants::AVATAR_SIZE, Constants::AVATAR_SIZE};
    };

    explicit FacebookAvatar(Options options);

private:
    [[nodiscard]] std::string picturePath();

    std::string address_;
    Image& picture_;
};

}  // namespace views
