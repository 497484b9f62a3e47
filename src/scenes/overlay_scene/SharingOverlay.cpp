/*
 * Builds the congratulation overlays from the parameters that the opener gave. `createScene` has
 * the subclass draw its card and then connects the card's two signals to `finish`, one with the
 * opener's close callback and the other with its accept callback. The subclasses differ only in
 * the picture, the button and the lines of their cards.
 */
#include "scenes/overlay_scene/SharingOverlay.h"

#include "core/TournamentUtil.h"
#include "core/util/Account.h"
#include "core/util/GameRules.h"
#include "views/Controls.h"

namespace scenes::overlay_scene {
namespace {

using views::tournament::SharingCard;

constexpr double titleSize = 25;
constexpr double textSize = 14;
constexpr Color grey{127, 127, 127};
constexpr Color nameOrange{226, 113, 62};
constexpr Color prizeName{198, 79, 25};
constexpr Color prizeClosing{185, 67, 14};
constexpr Color shareOrange{255, 158, 0};
constexpr engine::StateColors whiteShare{palette::white, palette::white.withAlpha(0.8)};
constexpr engine::StateColors orangeShare{shareOrange, palette::white.withAlpha(0.8)};

}  // namespace

void SharingOverlay::createScene()
{
    BaseScene::createScene();
    const auto given = params<SharingParams>();
    // The subclass only draws. The signals are connected here, so a new kind of overlay needs no
    // more than its own `drawCard`.
    auto& card = drawCard(given.sharingData);
    // The listeners keep copies of the callbacks, because `given` is gone when this method
    // returns.
    card.closed.listen(lifetime(), [this, action = given.closeCallback] { finish(action); });
    card.shared.listen(lifetime(), [this, action = given.acceptCallback] { finish(action); });
}

// Closing and sharing both end here, so they keep the same order: the overlay is hidden first, and
// whatever the callback opens comes after that.
void SharingOverlay::finish(const std::function<void()>& action)
{
    const auto run = action;  // Hiding ends this overlay, and what it holds.
    hideOverlay();
    // The opener may leave a callback empty; the overlay is then just hidden.
    if (run)
        run();
}

SharingCard& AchievementLevelUp::drawCard(const protocol::Achievement& sharingData)
{
    auto& card = group().add<SharingCard>(SharingCard::Options{
        "sharing-popup-level-up.png", std::string(MUI.ACHIEVEMENT_SHARING_BUTTON_LABEL), whiteShare});
    // A missing level is looked up as 0. If the title is empty, both lines that carry it are left
    // out, and the others stay where they are, since each line is given its own position.
    const auto title = Util::getLevelTitle(sharingData.chineseChessLevel.value_or(0));
    if (!title.empty())
        card.addLine(title, -40, titleSize, palette::white);
    card.addLine(std::string(MUI.ACHIEVEMENT_SHARING_LEVEL_UP_TEXT_01), 10, textSize, grey);
    card.addLine(sharingData.username.value_or(""), 40, titleSize, nameOrange);
    if (!title.empty())
        card.addLine(std::string(MUI.ACHIEVEMENT_SHARING_LEVEL_UP_TEXT_02) + " " + title, 70, textSize, grey);
    card.addLine(std::string(MUI.ACHIEVEMENT_SHARING_LEVEL_UP_TEXT_03), 100, textSize, nameOrange);
    return card;
}

SharingCard& AchievementTournamentPrize::drawCard(const protocol::Achievement& sharingData)
{
    auto& card = group().add<SharingCard>(SharingCard::Options{
        "sharing-popup-tournament-prize.png", std::string(MUI.ACHIEVEMENT_SHARING_BUTTON_LABEL), orangeShare});
    const double width = SharingCard::CARD.width;
    card.addLine(std::string(MUI.ACHIEVEMENT_SHARING_LEVEL_UP_TEXT_01), -65, textSize, palette::white);
    card.addLine(sharingData.username.value_or(""), -35, titleSize, prizeName, width - 38);
    // The ranking and the tournament are tested separately, so either line can appear without the
    // other, the ranking at 65 and the tournament at 80.
    if (sharingData.ranking)
        card.addLine(std::string(MUI.ACHIEVEMENT_SHARING_TOURNAMENT_PRIZE_TEXT_02) +
                         Util::getPrizeText(*sharingData.ranking),
                     65, textSize, palette::white, width);
    if (sharingData.tournament)
        card.addLine(std::string(MUI.ACHIEVEMENT_SHARING_TOURNAMENT_PRIZE_TEXT_03) +
                         TournamentUtil::getTournamentName(*sharingData.tournament),
                     80, textSize, palette::white, width);
    card.addLine(std::string(MUI.ACHIEVEMENT_SHARING_TOURNAMENT_PRIZE_TEXT_04), 100, textSize, prizeClosing);
    return card;
}

SharingCard& RegisterTournamentSuccessfullyScene::drawCard(const protocol::Achievement&)
{
    // The achievement is not used: this card has the same text for every user and tournament.
    auto& card = group().add<SharingCard>(SharingCard::Options{
        "sharing-pop-up-tour.png", std::string(MUI.SHARING_BTN_LABEL), {shareOrange, shareOrange.withAlpha(0.8)}});
    card.addLine(std::string(MUI.SHARING_DIALOG_TOURNAMENT), 68, textSize, palette::white);
    return card;
}

}  // namespace scenes::overlay_scene
