/*
 * Shows the captured pieces of each side as piles with a count, in two bars that one pin governs.
 * New lists rebuild a bar's icons even while it is hidden, so pinning it later shows the current
 * state. A tap on a bar or on the button goes through `togglePin`, which tells both the listeners
 * of `changePin` and the room. The glimpse of a captured piece is separate: it lives in the
 * surrounding view and removes itself.
 */
#include "views/chinese_chess/CapturedBars.h"

#include "core/util/Assets.h"
#include "engine/Button.h"
#include "views/chinese_chess/Objects.h"
#include "views/chinese_chess/RoomLayout.h"
#include "views/chinese_chess/SidePanels.h"

#include <algorithm>

namespace views::chess {
namespace {

constexpr double iconSize = STANDARD_SIZE;
constexpr Color barColor{0.11, 0.11, 0.11};

constexpr Point badgeOffset{10, 7};
constexpr double badgeRadius = 6;
constexpr Color badgeColor{0.4, 0.4, 0.4};
constexpr Font badgeFont{.size = 7, .bold = true};

constexpr auto flashTime = 3s;
// Counted from the point (0, `HEIGHT`), with y growing downwards: 49 to the right and 55 up.
constexpr Point flashOffset{49, -55};  // From the screen's lower left.
constexpr Size flashSize{42, 50};
constexpr Point flashPieceAt{0, -4};

/// The pieces that share a picture.
struct Pile {
    std::string name;
    int count = 0;
};

// Piles stand in the order in which their first piece was lost: pictures a, b, a give a with 2,
// then b with 1.
std::vector<Pile> pilesOf(const CapturedBars::List& list)
{
    std::vector<Pile> piles;
    for (const auto& captured : list) {
        std::string name = picturePath(captured);
        if (const auto pile = std::ranges::find(piles, name, &Pile::name); pile != piles.end())
            ++pile->count;
        else
            piles.push_back({std::move(name), 1});
    }
    return piles;
}

void showPinLook(engine::Button& button, bool isPinned)
{
    const std::string loose = Util::getImagePath("btn_show_death_chess.png");
    const std::string pinned = Util::getImagePath("btn_show_death_chess_hl.png");
    button.setImages(isPinned ? pinned : loose, isPinned ? loose : pinned);
}

}  // namespace

class CapturedBars::Bar : public Group {
public:
    /// Leaves the player's avatar free.
    Bar(double top, double width) : Group({0, top})
    {
        addRect({width, layout::barHeight}, {iconSize, 0}, barColor, anchor::TopLeft);
    }

    void updateDeathChess(const List& list)
    {
        // The old icons go as one group, badges included.
        icons_.remove();
        icons_ = addGroup();
        const auto piles = pilesOf(list);
        // Centres the row: three piles stand one icon left of the middle, on it and one icon right
        // of it. The size becomes a double before 1 is taken off, so an empty list does not wrap
        // round.
        Point at{WIDTH / 2 - (static_cast<double>(piles.size()) - 1) * iconSize / 2, layout::barHeight / 2};
        for (const Pile& pile : piles) {
            const Point badge = at + badgeOffset;
            // Sent behind everything in the group, so that an icon does not cover the badge of the
            // pile before it, which reaches over its edge.
            icons_->addImage(pile.name, {iconSize, iconSize}, at).toBack();
            icons_->add<Circle>(badgeRadius, badge, badgeColor);
            icons_->add<Text>({.text = std::to_string(pile.count), .at = badge, .font = badgeFont});
            at.x += iconSize;
        }
    }

private:
    Handle<Group> icons_;
};

// A stored pin counts only on a mystery table. The bars start hidden even when pinned and wait for
// their first list. The pin button is added after them and so lies over the right end of the top
// bar.
CapturedBars::CapturedBars(Group& view, bool isMystery, bool isPinTopBar, SidePanels& panels, const RoomSignal& events)
    : view_(view), panels_(panels), events_(events), isPinned_(isMystery && isPinTopBar),
      top_(addBar(0, WIDTH - iconSize)), bottom_(addBar(HEIGHT - layout::barHeight, WIDTH - 2 * iconSize)),
      pinButton_(add<engine::Button>({.at = {WIDTH - iconSize / 2, layout::barHeight / 2},
                                      .image = Util::getImagePath("btn_show_death_chess.png"),
                                      .onRelease = [this] { togglePin(); }}))
{
    showPinLook(pinButton_, isPinned_);
    pinButton_.setEnabled(isMystery);
    pinButton_.setAlpha(isMystery ? 1 : 0.5);
}

CapturedBars::Bar& CapturedBars::addBar(double top, double width)
{
    auto& bar = add<Bar>(top, width);
    bar.setVisible(false);
    // Answers true for every phase of the touch, but toggles only at its end, so that one tap
    // toggles once.
    bar.touch.listen(lifetime(), [this](const Touch& touch) {
        if (touch.ended())
            togglePin();
        return true;
    });
    return bar;
}

void CapturedBars::updateDeathChessTopBar(const List& blueList)
{
    update(top_, blueList);
}

void CapturedBars::updateDeathChessBottomBar(const List& redList)
{
    update(bottom_, redList);
}

void CapturedBars::update(Bar& bar, const List& list) const
{
    bar.updateDeathChess(list);
    bar.setVisible(isPinned_ && !list.empty());
}

void CapturedBars::setBarVisible(bool isPinned)
{
    // Set before the signal, so that a listener that asks `getCurrentVisible` gets the new state.
    isPinned_ = isPinned;
    top_.setVisible(isPinned);
    bottom_.setVisible(isPinned);
    showPinLook(pinButton_, isPinned);
    changePin.emit(isPinned);
}

// Works on opacity and not on visibility, so a new list or a change of pin meanwhile does not
// bring the bars back into sight.
void CapturedBars::enableTransparent(bool isTransparent)
{
    for (Bar* bar : {&top_, &bottom_})
        bar->setAlpha(isTransparent ? 0 : 1);
}

void CapturedBars::togglePin()
{
    // A tap that closes a side panel is used up by that and leaves the pin alone.
    if (panels_.closeIfOpen())
        return;
    setBarVisible(!isPinned_);
    // Raised for the user's taps only; a direct call of `setBarVisible` raises just `changePin`.
    events_.emit(PinChanged{isPinned_});
}

void CapturedBars::showEatingChess(const std::string& imagePath)
{
    // The earlier glimpse goes even if the new picture turns out to have no size and nothing
    // replaces it.
    flash_.remove();
    if (!engine::pictureSize(imagePath))
        return;
    auto& flash = view_.addGroup(Point{0, HEIGHT} + flashOffset);
    flash.addImage(Util::getImagePath("bg_chess_lost.png"), flashSize);
    flash.addImage(imagePath, {iconSize, iconSize}, flashPieceAt);
    // Tied to this glimpse and not to the bars. If another one replaces it after two seconds, the
    // old timer ends with it and the new one gets its full three.
    engine::after(flashTime, flash.lifetime(), [&flash] { flash.removeSelf(); });
    flash_ = flash;
}

}  // namespace views::chess
