/*
 * Computes the geometry of a centred column from the screen's width and builds sections, fields
 * and buttons that fit it, so that pages need to give only a rule's height and a row number.
 */
#include "views/dialogs/Form.h"

#include "views/Controls.h"
#include "views/dialogs/LabelColors.h"
#include "views/dialogs/Page.h"

namespace views::form {
namespace {

constexpr double rowPitch = STANDARD_SIZE + 1;

}  // namespace

double rowWidth()
{
    return WIDTH * 7 / 8;
}

double leftEdge()
{
    return (WIDTH - rowWidth()) / 2;
}

double rightEdge()
{
    return WIDTH - leftEdge();
}

Point rowAt(double ruleY, int row)
{
    // Rows are spaced by their height plus 1. With a STANDARD_SIZE of 30 and a rule at 68, row 0
    // is centred at 68 + 8 + 15 = 91 and row 1 at 122.
    return {WIDTH / 2, ruleY + gap + STANDARD_SIZE / 2 + row * rowPitch};
}

std::string hintOf(const std::optional<std::string>& value, const std::string& label)
{
    return value && !value->empty() ? *value : label;
}

Label& addSection(Group& page, std::string title, double ruleY)
{
    return addSectionTitle(page, std::move(title), {leftEdge(), ruleY}, rowWidth());
}

TextField& addField(Group& page, TextField::Options options)
{
    // Any width set by the caller is overwritten.
    options.width = rowWidth();
    return addFramedField(page, std::move(options));
}

void addChangeButton(Group& page, Point at, std::function<void()> action)
{
    page.add<Button>({.at = at,
                      .size = {rowWidth(), STANDARD_SIZE},
                      .images = withHighlight("btn_orange"),
                      .text = MUI.CHANGE_BUTTON_LABEL,
                      .textColor = darkGreyLabel,
                      .onRelease = std::move(action)});
}

}  // namespace views::form
