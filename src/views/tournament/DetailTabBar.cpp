/*
 * Lists a tournament's rounds as text entries and builds the bar that offers them beside an
 * information button. The constructor passes the selected tab to both halves, so their fills are
 * fixed when the bar is built. The chooser takes its list from roundEntries, where index i stands
 * for round i + 1. Taps go out as signals, and neither half writes to the state.
 */
#include "views/tournament/DetailTabBar.h"

#include "core/util/Dates.h"
#include "views/Combobox.h"
#include "views/Controls.h"

#include <algorithm>

namespace views::tournament {
namespace {

using protocol::TournamentRoundStatus;
using protocol::TournamentStatus;
using TournamentUtil::DetailTab;

constexpr double infoWidth = 110;
constexpr double iconSide = 16;
constexpr double iconInset = 12;
constexpr double fontSize = 12;
constexpr Color activeFill{0, 0, 0};
constexpr Color idleFill{51, 51, 51};
constexpr Color rule{255, 203, 72, 0.25};
/// No tournament runs longer; a round number past it is a broken record, and the chooser stops there.
constexpr int mostRounds = 999;

std::string entry(int round, std::string_view state)
{
    return std::string(MUI.TOURNAMMENT_LABEL_COMBOBOX) + std::to_string(round) + " - " + std::string(state);
}

}  // namespace

// Before the start there is only round 1, with its time. Later the rounds before the last one
// listed read as finished, and the last gets its own label: with current round 3, rounds 1 and 2
// are finished and 3 is running or still to come.
std::vector<std::string> roundEntries(const TournamentUtil::DetailState& state)
{
    const auto* detail = state.detail();
    if (!detail)
        return {};
    std::vector<std::string> entries;
    if (detail->status == static_cast<int>(TournamentStatus::WAITING)) {
        entries.push_back(std::string(MUI.TOURNAMMENT_LABEL_COMBOBOX) + "1 - " +
                          Util::convertDateTimeHourToString(detail->beginningTime.value_or("")));
        return entries;
    }
    const bool finished = detail->status == static_cast<int>(TournamentStatus::FINISHED);
    const int last =
        std::min(finished ? detail->totalRound : std::max(detail->currentRoundIndex.value_or(1), 1), mostRounds);
    for (int round = 1; round < last; ++round)
        entries.push_back(entry(round, MUI.TOURNAMMENT_LABEL_COMBOBOX_FINISHED));
    if (finished) {
        // A total of 0 rounds leaves the list empty, and addRoundChooser then puts a bare label in
        // its place.
        if (last > 0)
            entries.push_back(entry(last, MUI.TOURNAMMENT_LABEL_COMBOBOX_FINISHED));
        return entries;
    }
    const auto* record = state.round(last);
    // Round 1 reads as running whatever its record says, as the tournament itself is past WAITING
    // here; from round 2 on the record decides.
    const bool coming = last > 1 && record && record->status == static_cast<int>(TournamentRoundStatus::WAITING);
    entries.push_back(
        entry(last, coming ? MUI.TOURNAMMENT_LABEL_COMBOBOX_COMMING : MUI.TOURNAMMENT_LABEL_COMBOBOX_RUNNING));
    return entries;
}

DetailTabBar::DetailTabBar(const TournamentUtil::DetailState& state) : state_(state)
{
    const bool round = state.selectedTab() == DetailTab::ROUND;
    addInformationTab(!round);
    addRoundChooser(round);
    addRect({WIDTH, 1}, {WIDTH / 2, height - 0.5}, rule);
}

void DetailTabBar::addInformationTab(bool active)
{
    const double left = WIDTH - infoWidth;
    add<Button>({.at = {left + infoWidth / 2, height / 2},
                 .size = {infoWidth, height},
                 .shape = {.fill = {active ? activeFill : idleFill, activeFill}},
                 .onRelease = [this] {
                     // Read when the tap comes: the chooser is built after this tab, so rounds_ is
                     // still null while the button is made.
                     if (rounds_)
                         rounds_->closeCombobox();
                     if (state_.selectedTab() == DetailTab::ROUND)
                         changeTab.emit(DetailTab::INFO);
                 }});
    const std::string text(MUI.TOURNAMMENT_DETAILS_TAB_LABEL_INFO);
    const double textWidth = engine::textWidth(text, Font{.size = fontSize});
    // Icon, a gap of 4 and text are centred as one piece: a text 50 wide leaves 20 on each side,
    // so the icon's centre is at left + 28 and the text starts at left + 40.
    const double iconX = left + (infoWidth - textWidth - iconSide - 4) / 2 + iconSide / 2;
    addImage(getImagePath("icon_info.png"), {iconSide, iconSide}, {iconX, height / 2});
    add<Label>({.text = text,
                .at = {iconX + iconSide / 2 + 4, height / 2},
                .width = infoWidth - iconSide - 8,
                .textFontSize = fontSize,
                .textAlign = Align::Left});
}

void DetailTabBar::addRoundChooser(bool active)
{
    auto entries = roundEntries(state_);
    // An empty list would make entries.size() - 1 below wrap around.
    if (entries.empty())
        entries.emplace_back(MUI.TOURNAMMENT_LABEL_COMBOBOX);
    const int selected = std::max(state_.selectedRound(), 1);
    // Rounds count from 1, entries from 0. A selected round past the list shows the last entry:
    // round 7 with 5 entries gives index 4.
    const auto shown = std::min<std::size_t>(static_cast<std::size_t>(selected - 1), entries.size() - 1);
    const double width = WIDTH - infoWidth;
    rounds_ = &add<Combobox>({.values = std::move(entries),
                              .currentIndex = shown,
                              .at = {width / 2, height / 2},
                              .width = width,
                              .rowHeight = height,
                              .fontSize = fontSize,
                              .backgroundColor = active ? activeFill : idleFill,
                              .rowAlign = Align::Left});
    rounds_->setIconAndTextAlignLeft(getImagePath("icon_rounds.png"), iconSide);
    rounds_->setDefaultValueIndex(shown);
    rounds_->comBoBoxEvent.listen(lifetime(), [this](const ComboboxEvent& event) {
        if (event.type == ComboboxEvent::Type::ChangeValue)
            return roundChosen.emit(static_cast<int>(event.currentIndex) + 1);
        if (state_.selectedTab() == DetailTab::INFO)
            changeTab.emit(DetailTab::ROUND);
    });
}

}  // namespace views::tournament
