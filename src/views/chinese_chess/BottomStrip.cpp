/*
 * Lays out the row of buttons under the board and turns their taps into room events, without
 * acting on the room itself. While a side panel is open, a tap on a button only closes the panel.
 * Capturing takes a longer way: a question, then an animation in place of the button, then the
 * event, until `resetUploadScreenButton` brings the button back.
 */
#include "views/chinese_chess/BottomStrip.h"

#include "core/Global.h"
#include "engine/Alerts.h"
#include "views/Controls.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/chinese_chess/SidePanels.h"

namespace views::chess {
namespace {

constexpr Size buttonSize{31, 31};
constexpr double buttonStep = buttonSize.width + 20;
// The buttons start at 0, 51 and 102, and the count at 102 + 31 + 4 = 137.
constexpr double betCountLeft = 2 * buttonStep + buttonSize.width + 4;
constexpr double resignGap = 30;

constexpr auto uploadFrameTime = 100ms;
// At 100 ms each, 1000 changes of picture make up to 100 seconds of animation.
constexpr int uploadFrameLimit = 1000;
constexpr int agreeButton = 1;

}  // namespace

BottomStrip::BottomStrip(protocol::Role role, SidePanels& panels, const RoomSignal& events)
    : Group({0, layout::bottomStripMiddle()}), panels_(panels), events_(events)
{
    addButton("btn_chat", 0, [this] { events_.emit(RoomAction::Chat); });
    captureScreenBtn_ = &addButton("btn_capture", buttonStep, [this] { askToCapture(); });
    bettingViewBtn_ = &addButton("btn_bet", 2 * buttonStep, [this] { events_.emit(RoomAction::BettingViewer); });
    numberBettingViewer_ = &add<Text>({.text = "0",
                                       .at = {betCountLeft, 0},
                                       .font = {.size = 12},
                                       .color = layout::orange,
                                       .anchor = anchor::CenterLeft});
    // The place is reckoned from the width of the text "0" and is not changed later, so a longer
    // count grows into the gap. For a viewer `resignBtn_` stays null, which `setResignDisabled`
    // allows for.
    if (role != protocol::Role::Viewer) {
        resignBtn_ = &addButton("btn_resign", betCountLeft + numberBettingViewer_->width() + resignGap, [this] {
            events_.emit(MenuChoice{Util::MenuRow::Resign, true});
        });
    }

    // Without a stored choice the side bets are shown.
    const bool hasSideBets = global().cookies.isBettingViewer.value_or(true);
    bettingViewBtn_->setVisible(hasSideBets);
    numberBettingViewer_->setVisible(hasSideBets);
}

// `left` is the button's left edge, while the position is its middle: 51 becomes 51 + 15.5 = 66.5.
Button& BottomStrip::addButton(std::string_view picture, double left, std::function<void()> action)
{
    return add<Button>({.at = {left + buttonSize.width / 2, 0},
                        .size = buttonSize,
                        .images = withHighlight(picture),
                        .onRelease = [this, action = std::move(action)] {
                            if (!panels_.closeIfOpen())
                                action();
                        }});
}

void BottomStrip::setNumberBettingViewer(std::size_t count)
{
    numberBettingViewer_->setText(std::to_string(count));
}

void BottomStrip::setBettingDisabled(bool disabled)
{
    bettingViewBtn_->setDisabled(disabled);
}

void BottomStrip::setResignDisabled(bool disabled)
{
    if (resignBtn_)
        resignBtn_->setDisabled(disabled);
}

void BottomStrip::askToCapture()
{
    // Buttons are numbered from 1 in the order of their labels, so 1 is the agreeing one; any
    // other answer changes nothing.
    const auto answer = [this](int button) {
        if (button != agreeButton)
            return;
        // First, so that a room that fails at once can end the animation.
        enableUploadingStatus();
        events_.emit(RoomAction::CaptureScreen);
    };
    engine::runtime().alerts().show(
        {MUI.CONFIRM_CHANGE_BET,
         MUI.SHARE_SCREEN_MESSAGE,
         {{MUI.TOURNAMENT_CONFIRMATION_AGREE, MUI.TOURNAMENT_CONFIRMATION_DONT_AGREE}, agreeButton}},
        {lifetime(), answer});
}

void BottomStrip::enableUploadingStatus()
{
    const std::string first = getImagePath("btn_capture_1.png");
    const std::string second = getImagePath("btn_capture_2.png");
    captureScreenBtn_->setVisible(false);
    // Removes the picture of an earlier call, so that a second call does not leave one behind. The
    // hidden button still gives the position.
    uploadFrame_.remove();
    uploadFrame_ = addImage(first, buttonSize, captureScreenBtn_->position());
    // The timer's callback outlives this call and so holds copies of both paths. It tells which
    // picture is showing by comparing its path with the first.
    uploadScreenFrameTimer_.repeat(uploadFrameLimit, uploadFrameTime, [this, first, second] {
        uploadFrame_->setPath(uploadFrame_->path() == first ? second : first);
    });
}

void BottomStrip::resetUploadScreenButton()
{
    // The timer stops before the picture goes, because its callback uses `uploadFrame_` without
    // testing it.
    uploadScreenFrameTimer_.stop();
    uploadFrame_.remove();
    captureScreenBtn_->setVisible(true);
}

}  // namespace views::chess
