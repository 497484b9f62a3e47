/*
 * Shows the built-in avatars in a grid, the user's own pictures beneath and the buttons for an
 * upload, all on one scrolling page. addItem records each picture with its frame in items_, and
 * select walks that list to mark the chosen id. The choice stays in the view until the user
 * leaves, when the back button reports it. An upload runs from startUpload through the photo
 * picker to the checks in createEditImageDialog, and on to the CropEditor, whose Save becomes
 * Upload.
 */
#include "views/avatar/AvatarView.h"

#include "core/Global.h"
#include "core/util/Account.h"
#include "views/Avatar.h"
#include "views/Badges.h"
#include "views/Controls.h"
#include "views/avatar/CropEditor.h"
#include "views/dialogs/Form.h"
#include "views/dialogs/Page.h"
#include "views/dialogs/SuggestUpgradeVipDialog.h"
#include "views/widget/Lists.h"

#include <fmt/core.h>

namespace views {
namespace {

using Constants::AVATAR_SIZE;

constexpr auto pickerDelay = 100ms;

constexpr double titleX = STANDARD_SIZE / 2 + 12;
constexpr double firstTitleY = 45;
constexpr double titleToRule = 15;

constexpr double cornerRadius = 2;
constexpr double frameGap = 4;  // Without it a red frame is lost on a red picture.

constexpr Size builtInSize{AVATAR_SIZE, AVATAR_SIZE};
constexpr double gridPitch = AVATAR_SIZE + 5;
// Half a picture plus 2: the first column's outer edge stands 2 inside the form's left edge.
constexpr double gridInset = AVATAR_SIZE / 2 + 2;
constexpr double gridY = 90;

constexpr Size ownSize{90, 90};
constexpr Size ownFrameSize{98, 98};
constexpr double ownInset = 50;
constexpr double ownDrop = 75;
constexpr double placeholderDrop = 80;
constexpr Point ownPitch{95, 102};
constexpr std::size_t ownColumns = 3;

constexpr Size badgeSize{24, 12};
constexpr double badgeGap = 20;

constexpr Size sourceSize{160, 44};
constexpr double sourceInset = 85;
constexpr double cameraDrop = 38;
constexpr double sourcePitch = 50;

/// The first picture stands beside the buttons, and the others in rows beneath.
Point ownPictureAt(std::size_t index, double titleY)
{
    const Point first{form::leftEdge() + ownInset, titleY + ownDrop};
    // This exit also keeps index - 1 below from wrapping round, as an unsigned 0 - 1 would.
    if (index == 0)
        return first;
    // Indices 1 to 3 fill the first row beneath, with column 1 in the middle of the screen. Index
    // 5 gives column 4 % 3 = 1 and row 4 / 3 + 1 = 2.
    const auto column = static_cast<int>((index - 1) % ownColumns);
    const auto row = static_cast<int>((index - 1) / ownColumns) + 1;
    return {WIDTH / 2 + (column - 1) * ownPitch.x, first.y + row * ownPitch.y};
}

}  // namespace

AvatarView::AvatarView()
{
    // The comparison happens on leaving, so only the last selection counts: choosing another
    // avatar and then the current one again gives Back.
    addPage(*this, [this] { dialogEvent.emit(selection_ == global().user.avatar ? Event::Back : Event::Save); });
    add<Label>({.text = MUI.AVATAR_DIALOG_TITLE, .at = {titleX, ROW_HEIGHT / 2}, .textAlign = Align::Left});

    auto& scroller =
        add<ScrollView>({.at = {0, ROW_HEIGHT}, .size = {WIDTH, HEIGHT - ROW_HEIGHT}, .endPadding = form::gap});
    auto& page = scroller.content().addGroup({0, -ROW_HEIGHT});  // In screen coordinates again.
    // The grid has to be laid out first, because the y it returns, plus one pitch, places the
    // title of the next section.
    addOwnPictures(page, addBuiltInAvatars(page) + gridPitch);
    // Read only after all the content is in, since the end position depends on it. At 0 there is
    // nothing to scroll.
    scroller.setLocked(scroller.endPosition() == 0);

    const auto& current = global().user.avatar;
    // This must follow the adding of the pictures, because select marks only the items that exist
    // by then.
    select(current.empty() ? defaultAvatar : current);
}

double AvatarView::addBuiltInAvatars(Group& page)
{
    form::addSection(page, MUI.CHANGE_AVATAR_TITLE, firstTitleY + titleToRule);
    const double firstX = form::leftEdge() + gridInset;
    Point cursor{firstX, gridY};
    // The bound is inclusive, so TOTAL_AVATAR + 1 pictures appear. Their ids are padded to three
    // digits: "000", "001" and so on.
    for (int number = 0; number <= Constants::TOTAL_AVATAR; ++number) {
        addItem(page, fmt::format("{:03}", number), cursor, builtInSize, builtInSize);
        cursor.x += gridPitch;
        // The test is on the centre of the next picture, not its right edge. A last picture that
        // fills its row has already moved the cursor to the next one.
        if (cursor.x > form::rightEdge())
            cursor = {firstX, cursor.y + gridPitch};
    }
    return cursor.y;
}

void AvatarView::addOwnPictures(Group& page, double titleY)
{
    const auto& title = form::addSection(page, MUI.CHANGE_USER_AVATAR_TITLE, titleY + titleToRule);
    if (global().user.vipAccount)
        page.add<VipBadge>({.type = GAME_DATA.VIP2, .at = {title.right() + badgeGap, title.y()}, .size = badgeSize});

    const auto& paths = global().cookies.avatarList;
    for (std::size_t index = 0; index < paths.size(); ++index)
        addItem(page, paths[index], ownPictureAt(index, titleY), ownSize, ownFrameSize);
    // The placeholder is a plain image outside items_, so it can't be selected.
    if (paths.empty())
        page.addImage(getImagePath("userPhotoBg.png"), ownSize,
                      {form::leftEdge() + ownInset, titleY + placeholderDrop});
    addSourceButtons(page, titleY + titleToRule);
}

void AvatarView::addSourceButtons(Group& page, double ruleY)
{
    // The release handler copies source, because it runs long after this lambda's parameters are
    // gone.
    const auto addButton = [&](Source source, std::string_view picture, const std::string& text, double y) {
        page.add<Button>({.at = {form::rightEdge() - sourceInset, y},
                          .size = sourceSize,
                          .images = withHighlight(picture),
                          .text = text,
                          .onRelease = [this, source] { startUpload(source); }});
    };
    addButton(Source::Camera, "btn_camera", MUI.CAMERA_BUTTON_LABEL, ruleY + cameraDrop);
    addButton(Source::Library, "btn_photo_library", MUI.PHOTO_BUTTON_LABEL, ruleY + cameraDrop + sourcePitch);
}

void AvatarView::addItem(Group& page, const std::string& id, Point at, Size size, Size frameSize)
{
    auto& picture = page.add<Avatar>({.id = id, .at = at, .size = size, .noTouch = true});
    picture.setRoundedClip(Rect::around({}, size), cornerRadius);
    // The handler keeps its own copy of id: the parameter may refer to a temporary, as it does for
    // the built-in avatars.
    picture.onTap([this, id] { select(id); });
    auto& frame = page.addRect(frameSize, at, palette::clear);
    frame.setStroke(COLOR::RED, 2);
    frame.setCornerRadius(cornerRadius);
    // The item only points at the two objects, which belong to the page, so they must stay there
    // as long as items_ is in use.
    items_.push_back({id, &picture, &frame});
}

// An id that matches no picture hides all the frames but still becomes the selection.
void AvatarView::select(std::string id)
{
    selection_ = std::move(id);
    for (const auto& [name, picture, frame] : items_) {
        const bool isSelected = name == selection_;
        frame->setVisible(isSelected);
        // The chosen picture shrinks to leave the gap inside its frame. An own picture has room
        // already: (98 - 2 * 4) / 90 = 1, so it keeps its size.
        picture->setScale(isSelected ? (frame->width() - 2 * frameGap) / picture->width() : 1);
    }
}

// The feature is checked before the device, so a user without it gets the upgrade dialog even
// where there is no camera.
void AvatarView::startUpload(Source source)
{
    auto& photos = global().platform.photos;
    if (!Util::isActiveFeature(GAME_DATA.CUSTOMIZE_AVATAR))
        return suggestUpgradeVip();
    if (!photos.has(source))
        return global().showAlert(MUI.PHOTO_NO_CAMERA);
    // Only the library waits; the camera uses the same timer with 0 ms. The reply is tied to this
    // view's lifetime, as the user may take long to choose.
    pickerDelay_.once(source == Source::Library ? pickerDelay : 0ms, [this, &photos, source] {
        photos.choose(source, {lifetime(), [this](const std::string& photo) { createEditImageDialog(photo); }});
    });
}

void AvatarView::suggestUpgradeVip()
{
    auto& suggestion = add<SuggestUpgradeVipDialog>("+");
    suggestion.dialogEvent.listen(lifetime(), [this, &suggestion](RoomEntryDialog::Event event) {
        // The dialog closes on whatever event it sends, and only UpgradeVip is passed on.
        suggestion.close();
        if (event == RoomEntryDialog::Event::UpgradeVip)
            dialogEvent.emit(Event::UpgradeVip);
    });
}

void AvatarView::createEditImageDialog(const std::string& photo)
{
    const auto size = engine::pictureSize(photo);
    if (!size)
        return global().showAlert(MUI.PHOTO_NO_PICTURE);
    // Tested before isWholePicture, so that a photo above the limit reaches neither that call nor
    // the editor. The comparison is strict: 8000 x 4000 is exactly 32,000,000 and passes.
    if (size->width * size->height > CropEditor::mostPixels)
        return global().showAlert(MUI.PHOTO_TOO_LARGE);
    if (!engine::isWholePicture(photo))
        return global().showAlert(MUI.PHOTO_NO_PICTURE);

    auto& editor = add<CropEditor>(photo, *size);
    editor.dialogEvent.listen(lifetime(), [this, &editor](CropEditor::Event event) {
        editor.close();
        // The event carries no picture. Its listener finds the result in the document cropFile().
        if (event == CropEditor::Event::Save)
            dialogEvent.emit(Event::Upload);
    });
}

}  // namespace views
