/*
 * Shows the VIP overlay to a signed-in user and checks what it draws, what it sends and where Back
 * leads from it. The fixture fills the account, signs in and opens the overlay. The tests then
 * step frames or wait, and read the outcome from the texts and rectangles on the stage, from the
 * messages sent and from the user held in global(). A test that alters the server's rules does so
 * before open(), because open() signs in.
 */
#include "protocol/VipAccount.h"

#include "base/Pattern.h"
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Shapes.h"
#include "engine/Stage.h"
#include "local_server/Server.h"
#include "local_server/Terms.h"
#include "scenes/Params.h"
#include "support/Journey.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace Constants;

class VipOverlay : public Journey {
protected:
    VipOverlay() : Journey({.language = core::Language::English}) {}

    void open(double points, protocol::Money money = 200'000)
    {
        // Points and money are set before signIn(). The default money pays for one pack of 180'000
        // and leaves 20'000, too little for a second.
        auto& lan = account("lananh");
        lan.points = points;
        lan.money = money;
        signIn();
        wait(5s);
        engine::runtime().scenes().showOverlay(SCR_VIP_ACCOUNT);
    }

    /// The score of each frame, while it is one of those given.
    std::vector<int> scores(int from, int to, int frames)
    {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            frame();
            for (int score = from; score <= to; ++score) {
                // The comparison is with the last score only, so a score that stays for several
                // frames is listed once, while a count that ran back would list a number twice.
                if (shows(std::to_string(score)) && (seen.empty() || seen.back() != score))
                    seen.push_back(score);
            }
        }
        return seen;
    }

    /// The boxes of the rectangles of that fill and height, wherever they are.
    static std::vector<engine::Rect> rectangles(engine::Color fill, double height,
                                                const engine::Group& within = engine::runtime().stage())
    {
        std::vector<engine::Rect> found;
        for (const auto& child : within.children()) {
            // The fill must match exactly, but the height is a computed double and gets a
            // tolerance.
            if (const auto* shape = dynamic_cast<const engine::Rectangle*>(child.get());
                shape && shape->fill() == fill && std::abs(shape->stageBounds().height - height) < 0.01)
                found.push_back(shape->stageBounds());
            if (const auto* group = dynamic_cast<const engine::Group*>(child.get()))
                std::ranges::copy(rectangles(fill, height, *group), std::back_inserter(found));
        }
        return found;
    }

    void tapPack(int points) { tapText(std::to_string(points) + " " + MUI.POINTS_LABEL); }
};

TEST_F(VipOverlay, CountsUpTheLastTenPointsAndNamesTheGrade)
{
    open(45);
    // The range takes in 35, so a list that begins at 36 also proves that the starting value was
    // not seen in these frames.
    EXPECT_EQ(scores(35, 45, 12), (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
    expectText(MUI.BE_A_VIP);
    expectText(MUI.VIP_HINT_2);
    EXPECT_EQ(std::ranges::count(texts(), std::string("1 point")), 1) << describeScreen();

    // The bar fills to 45 of the 100 points that make VIP plus, which stands at 0.8 of its width.
    wait(1s);
    const auto fills = rectangles(COLOR::ORANGE, 10);
    ASSERT_EQ(fills.size(), 1U);
    const auto bars = rectangles(engine::palette::black, 10);
    ASSERT_EQ(bars.size(), 1U);
    EXPECT_DOUBLE_EQ(fills[0].x, bars[0].x);
    // For 45 points this makes 0.36 of the black bar's width.
    EXPECT_NEAR(fills[0].width, 0.8 * bars[0].width * 45 / 100, 0.01);
}

TEST_F(VipOverlay, EachMilestoneMakesTheGradeItNames)
{
    // The milestones are 30 and 100.
    const std::pair<double, std::string> cases[] = {
        {29, base::formatPattern(MUI.TO_BECOME_A_VIP, 1)},
        {30, MUI.BE_A_VIP},
        {99.5, MUI.BE_A_VIP},
        {100, MUI.BE_A_VIP + "+"},
    };
    open(0);
    for (const auto& [points, grade] : cases) {
        SCOPED_TRACE(points);
        global().user.points = points;
        wait(1s);
        // Every text is counted each time, so one left over from the former grade fails. Words are
        // compared, not rows: 30 and 99.5 share a text, and both rows expect it once.
        for (const auto& [_, text] : cases)
            EXPECT_EQ(std::ranges::count(texts(), text), text == grade ? 1 : 0) << text;
    }
}

TEST_F(VipOverlay, APackIsBoughtOnlyWithEnoughRubyAndAfterConfirmation)
{
    open(45);
    tapPack(10);
    tapText(MUI.OK_BUTTON_LABEL);
    EXPECT_EQ(lastSent(TYPE.PURCHASE_ACCUMULATED_POINT).dataAs<protocol::PointPackPurchase>().id, 2);
    EXPECT_EQ(scores(45, 55, 20).back(), 55);
    EXPECT_EQ(global().user.money, 20'000);

    tapPack(10);
    expectText(base::formatPattern(MUI.NOT_ENOUGH_MONEY, "180K", "10"));
    tapText(MUI.OK_BUTTON_LABEL);
    wait(500ms);
    // Still the one purchase from before, since OK under the refusal sends nothing.
    EXPECT_EQ(sent(TYPE.PURCHASE_ACCUMULATED_POINT).size(), 1U);
}

TEST_F(VipOverlay, RulesThatWouldDivideByZeroTakeTheirDefaults)
{
    auto& vip = server().state<local_server::Offer>().environment.vipAccount.value();
    vip.pointRatio = 0;
    vip.milestones.vip2 = 0;
    vip.milestones.vip1 = 0;
    open(5);
    wait(1s);
    expectText(base::formatPattern(MUI.VIP_HINT_1, "10K"));
    expectText(MUI.BE_A_VIP);  // 5 points pass a first milestone of 1.
    EXPECT_TRUE(takeProblems().empty());
}

TEST_F(VipOverlay, ComingBackFromBuyingRubyShowsItAgainWithoutItsWayBack)
{
    int backs = 0;
    signIn();
    wait(5s);
    engine::runtime().scenes().showOverlay(SCR_VIP_ACCOUNT, {.params = scenes::BackParams{[&backs] { ++backs; }}});
    waitScene(SCR_VIP_ACCOUNT);
    tapText(MUI.PURCHASE_BUTTON_LABEL);
    waitScene(SCR_PAYMENT);
    tapPicture("btn_left_arrow.png");
    waitScene(SCR_VIP_ACCOUNT);
    press(engine::Key::Back);
    waitScene(SCR_GAME_CATEGORY);
    // The callback was given to the first showing. After the payment scene, Back leads to the game
    // categories and leaves it uncalled.
    EXPECT_EQ(backs, 0);
}

}  // namespace
