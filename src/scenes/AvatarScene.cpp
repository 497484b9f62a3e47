/*
 * Turns the avatar view's events into a profile change, a picture upload, a visit to the VIP
 * overlay or a plain close. Save and Upload only send; the overlay closes or opens anew when the
 * matching answer reaches serverCallback. The crop file joins both halves of an upload: uploadCrop
 * reads it, and uploadAvatarCallback renames it once the server has named the picture.
 */
#include "scenes/AvatarScene.h"

#include "core/Global.h"
#include "core/MessageBar.h"
#include "core/Network.h"
#include "core/ResourceProvider.h"
#include "core/util/Files.h"
#include "core/util/Text.h"
#include "protocol/Avatars.h"
#include "scenes/Services.h"
#include "views/ProfileAnswers.h"
#include "views/avatar/AvatarView.h"
#include "views/avatar/CropEditor.h"

namespace scenes {
namespace {

/// The VIP overlay takes this one's place, so the way back from it cannot refer to the scene.
void onUpgradeVipCallback()
{
    Navigation().showAvatarDialog();
}

void saveAvatarActionHandle(const std::string& avatar)
{
    services().profileChanges.send({.avatar = avatar});
}

void uploadCrop()
{
    // If the crop cannot be read, nothing is sent and the overlay stays open.
    if (const auto imageRaw = Util::base64Read(cropFile()))
        global().network->httpRequest({GROUP.USER, TYPE.UPLOAD_AVATAR, protocol::AvatarUpload{*imageRaw}});
}

}  // namespace

void AvatarScene::createScene()
{
    BaseScene::createScene();
    auto& page = group().add<AvatarView>();
    page.dialogEvent.listen(lifetime(), [this, &page](AvatarView::Event event) {
        using enum AvatarView::Event;
        switch (event) {
        case Back: return hideOverlay();
        // The selection is read at the moment of saving, so it is the user's latest choice.
        case Save: return saveAvatarActionHandle(page.selection());
        case UpgradeVip: return upgradeVipActionHandle();
        case Upload: return uploadCrop();
        }
    });
}

void AvatarScene::upgradeVipActionHandle()
{
    showVipAccountDialog({onUpgradeVipCallback});
}

void AvatarScene::serverCallback(const ServerMessage& message)
{
    if (message.is(GROUP.USER, TYPE.UPDATE_PROFILE))
        updateProfileCallback(message);
    else if (message.is(GROUP.USER, TYPE.UPLOAD_AVATAR))
        uploadAvatarCallback(message);
}

void AvatarScene::updateProfileCallback(const ServerMessage& answer)
{
    // Success is announced only when the answer confirms the avatar, but the overlay closes either
    // way.
    if (confirms(answer, "avatar"))
        global().messageBarView->show(MUI.CHANGE_SUCCESSFULLY_LABEL);
    hideOverlay();
}

void AvatarScene::uploadAvatarCallback(const ServerMessage& answer)
{
    const auto [imagePath, avatarList] = answer.dataAs<protocol::AvatarUploadAnswer>();
    // A refused upload, or an answer without a path, leaves the crop file and the open overlay
    // untouched.
    if (!answer.succeeded() || !imagePath)
        return;

    // Under this name the crop is the cached copy of the new picture.
    if (const auto name = Util::extractImageName(*imagePath); core::isPictureName(name))
        Util::rename(cropFile(), name);
    // The list is replaced before the dialog opens anew, and an answer without a list keeps the
    // stored one.
    if (avatarList)
        global().cookies.avatarList = *avatarList;
    showAvatarDialog();
}

}  // namespace scenes
