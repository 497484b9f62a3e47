/*
 * Lays a back button, a framed field and an enter button over a grey image, and hands out the
 * typed text in one step that also clears the field. The buttons only run the callbacks of the
 * options, so it is for the owner to call `takeText` from its `onEnter`.
 */
#include "views/widget/EntryBar.h"

#include "core/util/Text.h"
#include "views/Controls.h"

namespace views {
namespace {

constexpr double middle = ACTION_BAR_HEIGHT / 2;
constexpr double fieldMargin = 40;
constexpr double frameHeight = ACTION_BAR_HEIGHT - 4;

}  // namespace

EntryBar::EntryBar(Options options)
{
    addImage(getImagePath("btn_grey.png"), {WIDTH, ACTION_BAR_HEIGHT}, {}, anchor::TopLeft);
    add<Button>({.at = {options.buttonInset, middle},
                 .images = withHighlight("btn_left_arrow"),
                 .onRelease = std::move(options.onBack)});
    field_ = &addFramedField(*this,
                             {.placeholder = std::move(options.placeholder),
                              .at = {WIDTH / 2, middle},
                              .width = WIDTH - 2 * fieldMargin,
                              .isSecure = options.isSecure,
                              .inputType = options.inputType},
                             frameHeight);
    add<Button>({.at = {WIDTH - options.buttonInset, middle},
                 .images = withHighlight("btn_enter_chat"),
                 .onRelease = std::move(options.onEnter)});
    blockTouches();
}

std::optional<std::string> EntryBar::takeText()
{
    hideKeyboard();
    auto text = field_->text();
    // The text is taken out first and the field is emptied in either case, so a line of blanks
    // does not stay behind.
    field_->setText("");
    if (Util::isEmptyString(text))
        return std::nullopt;
    return text;
}

}  // namespace views
