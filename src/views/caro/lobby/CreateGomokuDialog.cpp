/*
 * Builds a form of three rows over two buttons and answers with the chosen terms, or with nothing
 * for a cancel. The boxes show texts made from the stakes and times, while the values themselves
 * stay in the two vectors. On a release of the create button, the index of each box finds the
 * value again, so texts and values must keep the same order and length. The panel has to exist
 * before the rows and buttons, which take their places from it.
 */
#include "views/caro/lobby/CreateGomokuDialog.h"

#include "core/records/Cookies.h"
#include "views/Controls.h"
#include "views/TableTexts.h"
#include "views/lobby/Dropdowns.h"
#include "views/lobby/FormParts.h"
#include "views/lobby/PasswordSwitch.h"

#include <algorithm>

namespace views::caro {
namespace {

// The values are multipliers for a row's height on the panel, and RowCount gives the panel's
// height, so a new row belongs before RowCount.
enum RowNumber { StakeRow, TimeRow, PasswordRow, RowCount };

constexpr double titleHeight = 34;
constexpr double titleSize = 15;
constexpr double firstRowY = 60;
constexpr double rowPitch = 39;
constexpr Size controlSize{formControlWidth, ROW_HEIGHT};
constexpr double buttonHeight = 35;
constexpr double buttonGap = 18;
// From the top: 60 to the middle of the first row, 2 * 39 to the middle of the last, half a row,
// the gap of 18 and the buttons' 35.
constexpr double panelHeight = firstRowY + (RowCount - 1) * rowPitch + ROW_HEIGHT / 2 + buttonGap + buttonHeight;

}  // namespace

// Either both lists come from the settings or both from the defaults; an empty list in given
// settings is not replaced.
CreateGomokuDialog::CreateGomokuDialog(const std::optional<protocol::GameSettings>& settings)
    : stakes_(settings.value_or(core::defaultGameSettings()).bet),
      times_(settings.value_or(core::defaultGameSettings()).time)
{
    addDim(*this);
    panel_ = addFormPanel(*this, panelHeight, titleHeight, MUI.NEWGAME_TITLE, titleSize);
    password_ = &add<PasswordSwitch>(addRow(PasswordRow, MUI.NEWGAME_PASSWORD_LABEL), controlSize);
    addButtons();
    addBoxes();
}

Point CreateGomokuDialog::addRow(int number, const std::string& caption)
{
    // The result is where the row's control goes. Row 2, for example, lies 60 + 2 * 39 = 138 below
    // the panel's top.
    return addFormRow(*this, panel_, panel_.y + firstRowY + number * rowPitch, caption);
}

/// Last, so that an open list lies over the rows below it.
void CreateGomokuDialog::addBoxes()
{
    const Point stakeAt = addRow(StakeRow, MUI.NEWGAME_BET_LABEL);
    const Point timeAt = addRow(TimeRow, MUI.NEWGAME_TIME_LABEL);
    std::vector<std::string> timeTexts;
    std::ranges::transform(times_, std::back_inserter(timeTexts), gameTimeText);

    auto& boxes = add<Dropdowns>();
    // The stakes are passed on but not moved from, since create() still reads them. The time texts
    // are a local list and can be given away.
    bet_ = &boxes.addBox({.values = convertBetValueForDisplay(stakes_), .at = stakeAt}, {"icon_grey_ruby.png"});
    time_ = &boxes.addBox({.values = std::move(timeTexts), .at = timeAt}, {"icon_grey_clock.png"});
}

void CreateGomokuDialog::addButtons()
{
    const Rect strip{{panel_.x, panel_.bottom() - buttonHeight}, {panel_.width, buttonHeight}};
    const Size size{strip.width / 2, strip.height};
    // Half a button's width to either side of the strip's centre makes the two buttons meet in the
    // middle and fill the panel's width.
    const Point aside{size.width / 2, 0};
    add<Button>({.at = strip.center() - aside,
                 .size = size,
                 .images = withHighlight("btn_grey"),
                 .text = MUI.CANCEL_BUTTON_LABEL,
                 .fontSize = titleSize,
                 .onRelease = [this] { dialogEvent.emit(std::nullopt); }});
    add<Button>({.at = strip.center() + aside,
                 .size = size,
                 .images = withHighlight("btn_orange"),
                 .text = MUI.CREATE_TABLE_BUTTON_LABEL,
                 .fontSize = titleSize,
                 .onRelease = [this] { create(); }});
}

void CreateGomokuDialog::create()
{
    // An empty list has no entry to look up and gives a zero value instead. Otherwise at() throws
    // if a box's index ever lies outside its list.
    const auto chosen = [](const auto& list, const Combobox& box) {
        return list.empty() ? typename std::decay_t<decltype(list)>::value_type{} : list.at(box.getCurrentIndex());
    };
    dialogEvent.emit(protocol::caro::CreateMatch{
        .bet = chosen(stakes_, *bet_), .time = chosen(times_, *time_), .password = password_->password()});
}

}  // namespace views::caro
