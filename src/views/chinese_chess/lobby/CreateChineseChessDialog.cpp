/*
 * Builds the form for a new table out of rows on a panel and sends the host's terms through
 * `dialogEvent`. Rows are placed by number, while the order in which the constructor adds them
 * decides what lies on top. The entries of the stake and time boxes run parallel to `stakes_` and
 * `times_`, so a chosen index leads straight back to a value. A change of stake or of game count
 * runs a callback that updates other parts of the form. `create` puts some of the choices in the
 * global cache, from which the next dialog starts.
 */
#include "views/chinese_chess/lobby/CreateChineseChessDialog.h"

#include "base/Pattern.h"
#include "core/Global.h"
#include "core/util/GameRules.h"
#include "core/util/Money.h"
#include "views/Controls.h"
#include "views/TableTexts.h"
#include "views/lobby/Dropdowns.h"
#include "views/lobby/FormParts.h"
#include "views/lobby/PasswordSwitch.h"

#include <algorithm>

namespace views::chess {
namespace {

using protocol::Money;

// Used when the settings carry no `maxSetNumber`.
constexpr int defaultMaxSetNumber = 5;
constexpr int longestMatch = 99;  ///< Whatever the server allows: each count is a row of a list.

constexpr double panelHeight = 10.5 * ROW_HEIGHT;
constexpr double titleHeight = 34;
constexpr double titleSize = 15;
constexpr double firstRowY = 60;
constexpr double rowPitch = 39;
constexpr Size controlSize{formControlWidth, ROW_HEIGHT};
constexpr Size modeSize{96, ROW_HEIGHT};
constexpr double modeMarkWidth = 3;
constexpr Size modeIconSize{26, 26};
constexpr double gamesIconSide = 15;
constexpr double buttonHeight = 35;
constexpr double warningHeight = 25;
constexpr double warningSize = 12;
constexpr double warningMargin = 6;
constexpr auto slideTime = 100ms;

// From top to bottom. The value is multiplied by `rowPitch`, so ModeRow, 3, lies 3 * 39 = 117
// below the first row. A new entry in the middle pushes the later rows down, and `panelHeight` has
// to leave room for them.
enum RowNumber { StakeRow, TimeRow, GamesRow, ModeRow, PasswordRow, StepLimitRow };

/// A remembered position, which counts from 1, as an index; the first when the list has no such position.
std::size_t indexAt(int position, std::size_t length)
{
    // With 5 entries, position 3 gives index 2, while 0 and 6 both give 0. An empty list gives 0
    // as well, so a caller must still check for that before using the index.
    return position >= 1 && std::cmp_less_equal(position, length) ? static_cast<std::size_t>(position - 1) : 0;
}

// The inverse of `indexAt`: index 0 becomes position 1. In the box of game counts the position is
// also the count itself.
int positionIn(const Combobox& box)
{
    return static_cast<int>(box.getCurrentIndex()) + 1;
}

std::string netWinningsText(const std::string& shortStake)
{
    // The stake arrives as the text of the box, so each configured amount is turned into short
    // text for the comparison. The first match wins.
    for (const auto& [amount, ratio] : global().cookies.settingsOf(Constants::GAME_ID::CHINESE_CHESS).takeRatios) {
        if (Util::toNumberWithSymol(amount) == shortStake)
            return MUI.WINNING_MONEY_NET_AMOUNT + " " + base::numberText(ratio * 100) + "%";
    }
    // Reached when no configured amount matches, which includes an empty list of ratios.
    return MUI.WINNING_MONEY_NET_AMOUNT + " 10%";
}

std::string advertNote()
{
    // An unset flag counts as no adverts. The note is then a single space, not an empty text.
    return global().cookies.isActiveAdmob.value_or(false) ? " " + MUI.INFO_SHOW_ADS_LABEL : " ";
}

std::vector<std::string> gameCountTexts(int most)
{
    std::vector<std::string> texts;
    // A limit of 0 still gives one row, and 150 gives 99. The counts start at 1 and have no gaps,
    // which is what lets `positionIn` stand for the number of games.
    for (int count = 1; count <= std::clamp(most, 1, longestMatch); ++count)
        texts.push_back(std::to_string(count) + " " + MUI.NEWGAME_ROUND_NAME_LABEL);
    return texts;
}

}  // namespace

CreateChineseChessDialog::CreateChineseChessDialog(const protocol::GameSettings& settings)
    : stakes_(stakesToOffer(Util::stakesOfRoom(global().roomType), global().user.money)), times_(settings.time)
{
    addDim(*this);
    panel_ = addFormPanel(*this, panelHeight, titleHeight, MUI.NEWGAME_TITLE, titleSize);
    addModes(addRow(ModeRow, MUI.NEWGAME_CHESS_MODE_LABEL));
    btnPassword_ = &add<PasswordSwitch>(addRow(PasswordRow, MUI.NEWGAME_PASSWORD_LABEL), controlSize);
    addStepLimit(addRow(StepLimitRow, MUI.LIMIT_TIME_STEP_LABEL));
    addButtons();
    // Added after the other rows and the buttons, because later children lie over earlier ones and
    // a list dropping from an upper row has to cover what is beneath it.
    addBoxes(settings.maxSetNumber.value_or(defaultMaxSetNumber));
    // `setMode` needs both mode boxes, and `stakeChosen` the boxes for stake and games, so these
    // two calls follow everything that builds them. They bring the marks, the note and the arrow
    // in line with the remembered choices.
    setMode(global().chineseChessCache.isMystery);
    stakeChosen();
}

Point CreateChineseChessDialog::addRow(int number, const std::string& caption)
{
    // Row 5 is at 60 + 5 * 39 = 255 below the top of the panel. The returned point is where the
    // row's control goes.
    return addFormRow(*this, panel_, panel_.y + firstRowY + number * rowPitch, caption);
}

void CreateChineseChessDialog::addModes(Point at)
{
    const auto addMode = [this](Point center, const std::string& text, const char* icon, bool isMystery) {
        auto& box = add<ChoiceBox>({center, modeSize, text, modeMarkWidth});
        box.addImage(getImagePath(icon), modeIconSize, box.picturePlace());
        // `isMystery` is copied into the callback, since the parameter is gone once the lambda has
        // returned.
        box.onTap([this, isMystery] { setMode(isMystery); });
        return &box;
    };
    // Half of the width that one box leaves over. Shifted by this much to either side, the two
    // boxes end flush with the edges of the other controls.
    const Point aside{(controlSize.width - modeSize.width) / 2, 0};
    mysteryBox_ = addMode(at - aside, MUI.MYSTERIOUS_CHESS_LABEL_FOR_BTN, "icon_grey_mystery.png", true);
    normalBox_ = addMode(at + aside, MUI.NORMAL_CHESS_LABEL_FOR_BTN, "icon_mode_normal.png", false);
}

void CreateChineseChessDialog::addStepLimit(Point at)
{
    auto& box = addRect(controlSize, at, Dropdowns::boxColor);
    // The first text must agree with `limitsSteps_`, which starts as true.
    auto& label = add<Label>({.text = MUI.LIMIT_TIME_STEP_YES, .at = at, .textColor = COLOR::ORANGE});
    box.onTap([this, &label] {
        limitsSteps_ = !limitsSteps_;
        label.setText(limitsSteps_ ? MUI.LIMIT_TIME_STEP_YES : MUI.LIMIT_TIME_STEP_NO);
    });
}

/// The buttons lie over the warning, and slide down to uncover it.
void CreateChineseChessDialog::addButtons()
{
    // The bottom 35 of the panel. The warning is centred 10.5 below its top edge, inside the 25
    // that the sliding buttons uncover.
    const Rect strip{{panel_.x, panel_.bottom() - buttonHeight}, {panel_.width, buttonHeight}};
    add<Label>({.text = MUI.WARNING_MULTISET_GAME_LABEL,
                .at = {strip.center().x, strip.y + warningHeight / 2 - 2},
                .textFontSize = warningSize,
                .textColor = COLOR::ORANGE,
                .shrinkTo = strip.width - 2 * warningMargin});

    const Size size{strip.width / 2, strip.height};
    const Point aside{size.width / 2, 0};
    buttons_ = &addGroup();
    // Hides the warning while the group is at y 0. It belongs to the group, so it slides away
    // together with the buttons.
    buttons_->addRect(strip.size(), strip.center(), palette::panel);
    buttons_->add<Button>({.at = strip.center() - aside,
                           .size = size,
                           .images = withHighlight("btn_grey"),
                           .text = MUI.CANCEL_BUTTON_LABEL,
                           .fontSize = titleSize,
                           .onRelease = [this] { dialogEvent.emit(std::nullopt); }});
    buttons_->add<Button>({.at = strip.center() + aside,
                           .size = size,
                           .images = withHighlight("btn_orange"),
                           .text = MUI.CREATE_TABLE_BUTTON_LABEL,
                           .fontSize = titleSize,
                           .onRelease = [this] { create(); }});
}

void CreateChineseChessDialog::addBoxes(int maxSetNumber)
{
    const Point stakeAt = addRow(StakeRow, MUI.NEWGAME_BET_LABEL);
    const Point timeAt = addRow(TimeRow, MUI.NEWGAME_TIME_LABEL);
    const Point gamesAt = addRow(GamesRow, MUI.NEWGAME_ROUND_LABEL);
    // A remembered position of 0, or one past the end of the present list, selects the first row
    // through `indexAt`. The number of games is not remembered, so its box gets no index.
    const core::TableChoices& last = global().chineseChessCache;
    std::vector<std::string> timeTexts;
    std::ranges::transform(times_, std::back_inserter(timeTexts), gameTimeText);

    auto& boxes = add<Dropdowns>();
    comboboxBet_ = &boxes.addBox({.values = convertBetValueForDisplay(stakes_),
                                  .currentIndex = indexAt(last.moneyIndex, stakes_.size()),
                                  .at = stakeAt},
                                 {"icon_grey_ruby.png"}, [this] { stakeChosen(); });
    comboboxTime_ = &boxes.addBox(
        {.values = std::move(timeTexts), .currentIndex = indexAt(last.timeIndex, times_.size()), .at = timeAt},
        {"icon_grey_clock.png"});
    comboboxNewGameRound_ = &boxes.addBox({.values = gameCountTexts(maxSetNumber), .at = gamesAt},
                                          {"icon_gameset.png", gamesIconSide}, [this] { gamesChosen(); });
}

std::optional<Money> CreateChineseChessDialog::stake() const
{
    return stakes_.empty() ? std::nullopt : std::optional(stakes_[comboboxBet_->getCurrentIndex()]);
}

/// A free table plays a single game.
void CreateChineseChessDialog::stakeChosen()
{
    // An empty optional is not equal to 0, so a form without stakes is not treated as free.
    const bool isFree = stake() == 0;
    comboboxBet_->addMoreValueForCombobox(isFree ? advertNote() : netWinningsText(comboboxBet_->getCurrentValue()),
                                          COLOR::ORANGE);
    comboboxNewGameRound_->setVisibleArrow(!isFree);
    // Without this, a count picked under a paid stake would still be read by `create`.
    if (isFree)
        comboboxNewGameRound_->setDefaultValueIndex(0);
}

void CreateChineseChessDialog::gamesChosen()
{
    // The target is a place, not a distance: 25 for two or more games, 0 for one. Going from 3
    // games to 5 therefore leaves the buttons where they are.
    engine::tween(*buttons_, {.time = slideTime, .y = positionIn(*comboboxNewGameRound_) > 1 ? warningHeight : 0});
}

void CreateChineseChessDialog::setMode(bool isMystery)
{
    isMystery_ = isMystery;
    mysteryBox_->setMarked(isMystery);
    normalBox_->setMarked(!isMystery);
}

void CreateChineseChessDialog::create()
{
    // Written before the event goes out, so whoever handles it finds the new choices. The number
    // of games, the step limit and the password are not kept.
    global().chineseChessCache = {
        .timeIndex = positionIn(*comboboxTime_), .moneyIndex = positionIn(*comboboxBet_), .isMystery = isMystery_};
    // Without times, 0 seconds are sent and the box's index is not used. `limitsSteps_` is negated
    // because the message asks the opposite question.
    dialogEvent.emit(
        protocol::chess::CreateTable{.time = times_.empty() ? 0s : times_[comboboxTime_->getCurrentIndex()],
                                     .bet = stake(),
                                     .isMystery = isMystery_,
                                     .setNumber = positionIn(*comboboxNewGameRound_),
                                     .noLimitTimeStep = !limitsSteps_,
                                     .password = btnPassword_->password()});
}

}  // namespace views::chess
