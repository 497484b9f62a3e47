/*
 * Holds the alert texts for photos that can't be used, in a table of troubles by languages, and
 * shows the one for the current language.
 */
#include "views/avatar/PhotoTrouble.h"

#include "core/Global.h"

namespace views {
namespace {

/// In the order of PhotoTrouble, each in the order of core::Language.
constexpr const char* texts[][3] = {
    {"Thiết bị này không có máy ảnh.", "This device has no camera.", "此设备没有相机。"},
    {"Tệp này không phải là ảnh. Hãy chọn ảnh PNG hoặc JPEG.", "That file is not a picture. Choose a PNG or JPEG.",
     "该文件不是图片，请选择 PNG 或 JPEG 图片。"},
    {"Ảnh này quá lớn. Hãy chọn ảnh nhỏ hơn.", "That picture is too large. Choose a smaller one.",
     "图片太大，请选择较小的图片。"},
};

}  // namespace

const char* textOf(PhotoTrouble trouble)
{
    // Both enums index the table unchecked, so a new trouble or language needs its row or column
    // at the matching position. NoPicture, which is 1, picks the second row.
    return texts[static_cast<int>(trouble)][static_cast<int>(core::currentLanguage())];
}

void report(PhotoTrouble trouble)
{
    global().showAlert(textOf(trouble));
}

}  // namespace views
