/*
 * Shows a photo full screen behind a shaded frame and saves what lies in the square as a PNG. The
 * OK button starts a chain on one timer: after captureDelay crop() writes the document and shows
 * it as a preview, and after previewTime Save is emitted. If the document can't be written, the
 * editor emits Back instead.
 */
#include "views/avatar/CropEditor.h"

#include "core/Global.h"
#include "core/ResourceProvider.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "platform/Files.h"
#include "views/Controls.h"
#include "views/avatar/MovablePhoto.h"
#include "views/dialogs/Page.h"

namespace views {
namespace {

using Constants::UPLOAD_AVATAR_WIDTH;

// This has to be no shorter than MovablePhoto's settleTime, also 100 ms, or the capture would
// catch the photo on its way back.
constexpr auto captureDelay = 100ms;  // The photo has settled by then.
constexpr auto previewTime = 500ms;

constexpr double margin = 10;
constexpr Color shade = palette::black.withAlpha(0.4);
constexpr Color previewShade = palette::black.withAlpha(0.7);
constexpr Size okSize{80, 30};
constexpr double okLift = 50;

Rect square()
{
    const double side = WIDTH - 2 * margin;
    return Rect::around(screenCenter(), {side, side});
}

}  // namespace

CropEditor::CropEditor(std::string photo, Size pixels)
{
    engine::runtime().input().setMultitouch(true);
    // The black ground takes the touches that miss the photo, so that the page beneath doesn't
    // react.
    addRect({WIDTH, HEIGHT}, screenCenter(), palette::black).blockTouches();
    photo_ = &add<MovablePhoto>(std::move(photo), pixels, square());
    addFrame();
    addButtons();
}

CropEditor::~CropEditor()
{
    engine::runtime().input().setMultitouch(false);
}

void CropEditor::addFrame()
{
    const Rect hole = square();
    // Four strips around the square, instead of one sheet, leave the photo inside it unshaded.
    addRect({WIDTH, hole.y}, {}, shade, anchor::TopLeft);
    addRect({WIDTH, hole.y}, {0, hole.bottom()}, shade, anchor::TopLeft);
    addRect({margin, hole.height}, {0, hole.y}, shade, anchor::TopLeft);
    addRect({margin, hole.height}, {hole.right(), hole.y}, shade, anchor::TopLeft);
    addRect(hole.size(), hole.center(), palette::clear).setStroke(COLOR::GRAY, 2);
}

void CropEditor::addButtons()
{
    addTopBar(*this, [this] { dialogEvent.emit(Event::Back); });
    ok_ = &add<Button>({.at = {WIDTH / 2, HEIGHT - okLift},
                        .size = okSize,
                        .images = withHighlight("btn_orange"),
                        .text = MUI.OK_BUTTON_LABEL});
    ok_->released.listen(lifetime(), [this] {
        // Disabled at once, so that a second tap can't start the timer again.
        ok_->setDisabled(true);
        step_.once(captureDelay, [this] { crop(); });
    });
}

void CropEditor::crop()
{
    const Rect area = Rect::around(toStage(screenCenter()), square().size());
    // This makes area.width * density equal the stage's density times UPLOAD_AVATAR_WIDTH,
    // whatever the square's size. With 2, 100 and a square of 300, the density is 0.67 and the
    // product 200.
    const double density = engine::runtime().stage().density() * UPLOAD_AVATAR_WIDTH / area.width;
    auto& files = global().platform.files;
    // Only the photo is handed over, so the shades and the outline stay out of the picture.
    if (!files.write(cropFile(), engine::capturePng(*photo_, {area, density})))
        return dialogEvent.emit(Event::Back);

    // The sheet starts below the top row and blocks touches, so the photo can't be moved during
    // the preview.
    addRect({WIDTH, HEIGHT - ROW_HEIGHT}, {0, ROW_HEIGHT}, previewShade, anchor::TopLeft).blockTouches();
    addImage(files.path(cropFile()), {UPLOAD_AVATAR_WIDTH, UPLOAD_AVATAR_WIDTH}, screenCenter());
    step_.once(previewTime, [this] { dialogEvent.emit(Event::Save); });
}

std::string cropFile()
{
    // The name is worked out anew on each call, so writer and reader agree only while the username
    // stays the same.
    const std::string name = global().user.username + ".png";
    return core::isPictureName(name) ? name : "crop.png";
}

}  // namespace views
