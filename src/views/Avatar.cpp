/*
 * Shows a user's picture with an optional mood face and a highlight for touches. `picturePath`
 * does two things: it returns the path to show now and leaves a callback with the resource
 * provider, which asks again and swaps the picture once a download is there. The highlight is made
 * only for an avatar that takes touches, and the face only when a mood first needs it.
 */
#include "views/Avatar.h"

#include "core/Global.h"
#include "core/ResourceProvider.h"
#include "core/util/Assets.h"

namespace views {

namespace {

/// The mood's face covers this much of the picture's side, at its bottom right.
constexpr double moodShare = 0.45;

const char* moodPicture(Constants::AVATAR mood)
{
    switch (mood) {
    case Constants::AVATAR::HAPPY: return "mood_happy.png";
    case Constants::AVATAR::SAD: return "mood_sad.png";
    case Constants::AVATAR::SURPRISE: return "mood_surprise.png";
    case Constants::AVATAR::NORMAL: break;
    }
    return nullptr;
}

}  // namespace

// `id_` has to stay declared before `picture_`, since `picturePath` reads it while the picture is
// being made.
Avatar::Avatar(Options options)
    : Group(options.at), id_(std::move(options.id)), picture_(addImage(picturePath(), options.size)),
      size_(options.size), enabled_(!options.noTouch)
{
    // An avatar made with `noTouch` gets no listeners at all, so a later `setEnabled(true)` does
    // not make it touchable.
    if (!options.noTouch)
        highlightWhileTouched(options.size);
    showMood(options.mood);
}

void Avatar::showMood(Constants::AVATAR mood)
{
    const char* picture = moodPicture(mood);
    if (!picture) {
        if (mood_)
            mood_->setVisible(false);
        return;
    }
    if (!mood_) {
        // The group's origin is the picture's centre: on a picture of side 40 the face is 18 wide,
        // with its bottom right corner at (20, 20).
        mood_ = &addImage(Util::getAvatarPath(picture), {size_.width * moodShare, size_.height * moodShare},
                          {size_.width / 2, size_.height / 2}, anchor::BottomRight);
    }
    mood_->setPath(Util::getAvatarPath(picture));
    mood_->setVisible(true);
}

void Avatar::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // One disabled while pressed is no longer being touched.
    if (!enabled && highlight_)
        highlight_->setVisible(false);
}

void Avatar::changeAvatar(std::string id)
{
    id_ = std::move(id);
    picture_.setPath(picturePath());
}

std::string Avatar::picturePath()
{
    const auto showLoaded = [this](const std::string& loaded) {
        // After `changeAvatar` a download of the former picture may still finish; comparing the
        // ids ignores it.
        if (loaded == id_)
            picture_.setPath(picturePath());
    };
    return global().resourceProvider->avatarPicture(id_, {lifetime(), showLoaded});
}

void Avatar::highlightWhileTouched(Size size)
{
    highlight_ = &addImage(Util::getAvatarPath("avatar_hl.png"), size);
    highlight_->setVisible(false);
    touch.listen(lifetime(), [this](const Touch& step) {
        if (!enabled_)
            return false;
        highlight_->setVisible(!step.finished());
        if (step.finished())
            avatarEvent.emit();
        return true;
    });
    // Observed, not taken, so that an owner's own `onTap` hears it too.
    tap.listen(lifetime(), [this](const Tap&) {
        if (enabled_)
            touchEvent.emit();
        return false;
    });
}

FacebookAvatar::FacebookAvatar(Options options)
    : Group(options.at), address_(std::move(options.address)), picture_(addImage(picturePath(), options.size))
{
}

std::string FacebookAvatar::picturePath()
{
    // The address stays the same after construction, so there is no outdated download to tell
    // apart.
    const auto showLoaded = [this](const std::string&) { picture_.setPath(picturePath()); };
    return global().resourceProvider->facebookPicture(address_, {lifetime(), showLoaded});
}

}  // namespace views
