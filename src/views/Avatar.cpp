#include "views/Avatar.h"

#include "core/Global.h"
#include "core/ResourceProvider.h"
#include "core/util/Assets.h"

namespace views {

Avatar::Avatar(Options options)
    : Group(options.at), id_(std::move(options.id)), picture_(addImage(picturePath(), options.size))
{
    if (!options.noTouch)
        highlightWhileTouched(options.size);
}

void Avatar::changeAvatar(std::string id)
{
    id_ = std::move(id);
    picture_.setPath(picturePath());
}

std::string Avatar::picturePath()
{
    const auto showLoaded = [this](const std::string& loaded) {
        if (loaded == id_)
            picture_.setPath(picturePath());
    };
    return global().resourceProvider->avatarPicture(id_, {lifetime(), showLoaded});
}

void Avatar::highlightWhileTouched(Size size)
{
    auto& highlight = addImage(Util::getAvatarPath("avatar_hl.png"), size);
    highlight.setVisible(false);
    touch.listen(lifetime(), [this, &highlight](const Touch& step) {
        highlight.setVisible(!step.finished());
        if (step.finished())
            avatarEvent.emit();
        return true;
    });
}

FacebookAvatar::FacebookAvatar(Options options)
    : Group(options.at), address_(std::move(options.address)), picture_(addImage(picturePath(), options.size))
{
}

std::string FacebookAvatar::picturePath()
{
    const auto showLoaded = [this](const std::string&) { picture_.setPath(picturePath()); };
    return global().resourceProvider->facebookPicture(address_, {lifetime(), showLoaded});
}

}  // namespace views
