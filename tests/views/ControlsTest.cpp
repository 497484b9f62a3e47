/*
 * Drives labels, buttons, a password field, avatars, comboboxes and countdowns through the screen:
 * the tests add a control to view(), touch it or let time pass, and read back the texts and
 * pictures that show. What a control reports through callbacks or events is counted or collected.
 * The loops over avatars and countdowns remove each control before the next round, so that two of
 * them never mix.
 */
#include "views/Controls.h"

#include "base/Utf8.h"
#include "core/Global.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Stage.h"
#include "support/ViewTest.h"
#include "views/Avatar.h"
#include "views/Combobox.h"
#include "views/Countdown.h"
#include "views/TextField.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace views {
namespace {

using Texts = std::vector<std::string>;

constexpr Point middle{160, 200};

using LabelTest = ViewTest;

TEST_F(LabelTest, CutsToTheLongestWholeCharactersThatFitBesideTheDots)
{
    const std::string text = "Nguyễn Thị Hường ở Đà Nẵng 象棋大师";
    // The label rounds its width up to a multiple of 4, so width - 3 is the smallest whole number
    // that still gives width: 13 counts as 16, 197 as 200.
    for (int width = 16; width <= 200; width += 4) {
        const auto& label = view().add<Label>({.text = text, .width = width - 3.0});
        const std::string shown = label.shownText();
        // Counted in characters, not bytes, since the accented and Chinese ones take several
        // bytes; the 3 are the dots.
        const std::size_t kept = base::utf8::length(shown) - 3;
        const double budget = width - engine::textWidth("...", {});

        EXPECT_EQ(shown, std::string(base::utf8::prefix(text, kept)) + "...");
        EXPECT_LE(engine::textWidth(base::utf8::prefix(text, kept), {}), budget);
        // One character more would not fit beside the dots, which proves that the cut keeps as
        // much as it can.
        EXPECT_GT(engine::textWidth(base::utf8::prefix(text, kept + 1), {}), budget);
        EXPECT_EQ(label.getText(), text);
    }
}

TEST_F(LabelTest, LeavesATextWholeWhenItFitsOrTheWidthIsBelowTheTypeSize)
{
    for (const double width : {0, 10, 200})
        EXPECT_EQ(view().add<Label>({.text = "Grandmaster", .width = width}).shownText(), "Grandmaster") << width;
}

TEST_F(LabelTest, ANameThatKeepsWhatFitsIsCutOnlyWhenItIsWiderThanItsWidth)
{
    const std::string name = "bachma1";
    // Already a multiple of 4, so the label's own rounding adds no room and the name just fits.
    // Without keepsWhatFits even that is cut; with it, only the name that is one digit longer is.
    const double width = std::ceil(engine::textWidth(name, {}) / 4) * 4;
    EXPECT_EQ(view().add<Label>({.text = name, .width = width}).shownText(), "bachm...");
    EXPECT_EQ(view().add<Label>({.text = name, .width = width, .keepsWhatFits = true}).shownText(), name);
    EXPECT_EQ(view().add<Label>({.text = name + "2", .width = width, .keepsWhatFits = true}).shownText(), "bachm...");
}

TEST_F(LabelTest, KeepsItsAlignedEdgeWhenTheTextChanges)
{
    auto& label = view().add<Label>({.text = "1", .at = middle, .textAlign = Align::Right});
    // The right edge stays at x 160, so the longer text grows to the left. Align::Left then puts
    // the left edge on that same point.
    label.setText("1,000,000");
    EXPECT_DOUBLE_EQ(label.right(), middle.x);
    label.setAlign(Align::Left);
    EXPECT_DOUBLE_EQ(label.left(), middle.x);
}

using ButtonTest = ViewTest;

TEST_F(ButtonTest, IgnoresTouchesOnlyWhileDisabled)
{
    int releases = 0;
    auto& button = view().add<Button>(
        {.at = middle, .images = withHighlight("btn_beginner", "_en"), .onRelease = [&] { ++releases; }});
    button.setDisabled(true);
    tap(middle);
    EXPECT_EQ(releases, 0);

    button.setDisabled(false);
    tap(middle);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(button.alpha(), 1);
}

TEST_F(ButtonTest, ShowsItsDisabledPictureWhileDisabled)
{
    int releases = 0;
    auto& button = view().add<Button>(
        {.at = middle, .size = {64, 30}, .images = withDisabled("btn_start"), .onRelease = [&] { ++releases; }});
    button.setDisabled(true);
    tap(middle);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(showsPicture("btn_start_dis.png"));
    EXPECT_EQ(button.alpha(), 1);

    button.setDisabled(false);
    EXPECT_FALSE(showsPicture("btn_start_dis.png"));
    tap(middle);
    EXPECT_EQ(releases, 1);
}

using TextFieldTest = ViewTest;

TEST_F(TextFieldTest, HidesAPasswordThatWasPutInBeforeAnyTyping)
{
    auto& field = addFramedField(view(), {.at = middle, .width = 200, .isSecure = true});
    // The text comes from code, with no key pressed, so the masking must not depend on typing.
    field.setText("secret");
    EXPECT_EQ(field.shownText().find("secret"), std::string::npos);
}

class AvatarTest : public ViewTest {
protected:
    AvatarTest()
    {
        global().HOST = "localhost";
        // Each download is answered with a picture of a 4 by 4 rectangle. The lambda holds its own
        // copy of the bytes, since it runs after the constructor has returned.
        const auto png = engine::capturePng(view().addRect({4, 4}, {}, palette::jade));
        link().intercept = [png](const platform::HttpRequest&) { return platform::HttpResponse{200, png}; };
    }
};

TEST_F(AvatarTest, EachShowsItsOwnPictureOnceItIsDownloaded)
{
    view().add<Avatar>({.id = "avatars/an.png", .at = {50, 50}});
    view().add<FacebookAvatar>({.address = "http://localhost/binh.png?size=40", .at = {100, 50}});
    // Changed while its first picture is still on the way: a late answer for former.png must not
    // replace 007.
    view().add<Avatar>({.id = "avatars/former.png", .at = {150, 50}}).changeAvatar("007");
    view().add<Avatar>({.id = "avatars/gone.png"}).removeSelf();
    // The first two show 000.png until their download is there; the third already shows 007 and
    // the fourth is removed.
    EXPECT_EQ(countPictures("000.png"), 2);

    expectPicture("an.png");
    expectPicture("binh.png");
    wait(1s);
    EXPECT_TRUE(showsPicture("007.png"));
    EXPECT_FALSE(showsPicture("000.png"));
}

TEST_F(AvatarTest, ReportsATouchUnlessToldNotTo)
{
    for (const bool noTouch : {true, false}) {
        int events = 0;
        auto& avatar = view().add<Avatar>({.id = "003", .at = middle, .noTouch = noTouch});
        avatar.avatarEvent.listen(avatar.lifetime(), [&] { ++events; });
        tap(middle);
        EXPECT_EQ(events, noTouch ? 0 : 1);
        EXPECT_FALSE(showsPicture("avatar_hl.png"));
        avatar.removeSelf();
    }
}

TEST_F(AvatarTest, ReportsACompletedTapWhileEnabledAndLetsTouchesPassOtherwise)
{
    int behind = 0;
    // Lies behind the avatar and is larger than it, to catch the touches that the avatar lets
    // through.
    view().add<Button>({.at = middle, .size = {60, 60}, .onRelease = [&] { ++behind; }});
    int taps = 0;
    auto& avatar = view().add<Avatar>({.id = "003", .at = middle, .size = {47, 47}});
    avatar.touchEvent.listen(avatar.lifetime(), [&] { ++taps; });

    // 40 to the right is beyond the avatar's half width of 23.5, so the finger lifts outside and
    // the tap does not count.
    swipe(middle, middle + Point{40, 0});
    EXPECT_EQ(taps, 0) << "slid away";
    tap(middle);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(behind, 0);

    avatar.setEnabled(false);
    tap(middle);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(behind, 1);
    avatar.setEnabled(true);
    tap(middle);
    EXPECT_EQ(taps, 2);

    // Disabled while pressed, it lets go of its highlight.
    engine::runtime().input().feedTouch(engine::TouchPhase::Began, middle, 0);
    frame();
    EXPECT_TRUE(showsPicture("avatar_hl.png"));
    // The finger is still down here. Its later lift must neither bring back the highlight nor
    // count as a tap, so taps stays at 2.
    avatar.setEnabled(false);
    frame();
    EXPECT_FALSE(showsPicture("avatar_hl.png"));
    engine::runtime().input().feedTouch(engine::TouchPhase::Ended, middle, 0);
    frame();
    EXPECT_FALSE(showsPicture("avatar_hl.png"));
    EXPECT_EQ(taps, 2);
}

TEST_F(AvatarTest, ShowsAMoodAsAFaceInItsCorner)
{
    using Constants::AVATAR;
    auto& avatar = view().add<Avatar>({.id = "003", .at = middle, .size = {47, 47}});
    EXPECT_FALSE(showsPicture("mood_happy.png"));
    const std::pair<std::function<void()>, const char*> moods[]{
        {[&] { avatar.happy(); }, "mood_happy.png"},
        {[&] { avatar.sad(); }, "mood_sad.png"},
        {[&] { avatar.surprise(); }, "mood_surprise.png"},
    };
    for (const auto& [show, picture] : moods) {
        show();
        EXPECT_EQ(countPictures(picture), 1U) << picture;
        EXPECT_TRUE(avatar.stageBounds().contains(boxOfPicture(picture).center())) << picture;
    }
    avatar.showMood(AVATAR::NORMAL);
    EXPECT_FALSE(showsPicture("mood_surprise.png"));

    // The first avatar is back to NORMAL, so a sad face can only belong to this one, which got its
    // mood on creation.
    view().add<Avatar>({.id = "005", .at = {60, 60}, .noTouch = true, .mood = AVATAR::SAD});
    EXPECT_TRUE(showsPicture("mood_sad.png"));
}

class ComboboxTest : public ViewTest {
protected:
    ComboboxTest()
    {
        box.comBoBoxEvent.listen(box.lifetime(), [this](const ComboboxEvent& event) { events.push_back(event); });
    }

    Combobox& box =
        view().add<Combobox>({.values = {"one", "two", "three"}, .currentIndex = 1, .at = middle, .width = 160});
    std::vector<ComboboxEvent> events;
};

TEST_F(ComboboxTest, ReportsAChoiceOnceAndLeavesShowingItToItsOwner)
{
    tapText("two");
    tapText("three");

    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].type, ComboboxEvent::Type::TapOnComBoBox);
    EXPECT_TRUE(events[0].isShowing);
    EXPECT_EQ(events[1].type, ComboboxEvent::Type::ChangeValue);
    EXPECT_EQ(events[1].previousIndex, 1);
    EXPECT_EQ(events[1].currentIndex, 2);
    EXPECT_EQ(events[1].currentValue, "three");
    // The list has closed, but the box still shows its old value: it reports index 2 and leaves it
    // to the owner to set it.
    EXPECT_EQ(texts(), Texts{"two"});

    box.setDefaultValueIndex(2);
    EXPECT_EQ(texts(), Texts{"three"});
}

TEST_F(ComboboxTest, AChoiceEndsThePlaceholder)
{
    box.setDefaultValue("------");
    EXPECT_TRUE(box.getDefaultValue());
    tapPicture("btn_drop_down.png");
    // This is the value the box was built with, yet choosing it over the placeholder is reported
    // as a change.
    tapText("two");
    EXPECT_FALSE(box.getDefaultValue());
    EXPECT_EQ(events.back().type, ComboboxEvent::Type::ChangeValue);
}

TEST_F(ComboboxTest, IgnoresTapsWhileLockedOrWithoutItsArrow)
{
    box.setVisibleArrow(false);
    tap(middle);
    EXPECT_TRUE(events.empty());

    box.setVisibleArrow(true);
    tapPicture("btn_drop_down.png");
    // Locked while its list is open, the box ignores rows and arrow alike: the list stays open,
    // and the single event is the one from opening it.
    box.setClockCombobox(true);
    tapText("one");
    tapPicture("btn_drop_down.png");
    EXPECT_TRUE(box.isShowingCombobox());
    EXPECT_EQ(events.size(), 1);
}

TEST_F(ComboboxTest, AListThatWouldRunOffTheScreenEndsInAHalfRowAndScrollsToItsLastRow)
{
    std::vector<std::string> stakes;
    for (int stake = 1; stake <= 20; ++stake)
        stakes.push_back(std::to_string(stake) + "K");
    auto& low = view().add<Combobox>({.values = stakes, .at = {160, 300}, .width = 160});
    std::optional<std::size_t> chosen;
    low.onChangeValue([&](std::size_t index) { chosen = index; });
    tapText("1K");

    const Rect screen = engine::runtime().stage().screen();
    EXPECT_FALSE(shows("20K"));
    // The lowest row in sight shows the upper half of its text, so that the list plainly goes on.
    auto inSight = stakes | std::views::filter([](const std::string& stake) { return shows(stake); });
    const std::string lowest =
        *std::ranges::max_element(inSight, {}, [](const std::string& stake) { return boxOfText(stake).y; });
    EXPECT_NEAR(boxOfText(lowest).height, boxOfText("1K").height / 2, 1) << lowest;
    // Four drags of 140 can scroll the list up by 560. The last row must then lie wholly on the
    // screen and still take a tap.
    for (int swipe = 0; swipe < 4; ++swipe)
        drag({160, screen.bottom() - 10}, {160, screen.bottom() - 150});
    EXPECT_LE(boxOfText("20K").bottom(), screen.bottom());
    tapText("20K");
    EXPECT_EQ(chosen, 19U);
}

class CountdownTest : public ViewTest {
protected:
    static std::string digits()
    {
        // Joins the texts made of digits only, in the order of texts(), and so leaves out any
        // separators and captions.
        std::string shown;
        for (const auto& text : texts()) {
            if (text.find_first_not_of("0123456789") == std::string::npos)
                shown += text;
        }
        return shown;
    }
};

TEST_F(CountdownTest, DropsFieldsAsTheTimeRunsOut)
{
    // 90061 s is 1 day, 1 hour, 1 minute and 1 second. A leading field goes once it is zero: 24h
    // loses its days after a second, 1h its hours. Minutes and seconds stay even at zero, and a
    // negative start shows as zero. Days may take three digits, as 123 does.
    const struct {
        std::chrono::seconds start;
        std::string atFirst;
        std::string aSecondLater;
    } cases[] = {
        {90061s, "01010101", "01010100"}, {24h, "01000000", "235959"}, {123 * 24h, "123000000", "122235959"},
        {1h, "010000", "5959"},           {0s, "0000", "0000"},        {-5s, "0000", "0000"},
    };
    for (const auto& [start, atFirst, aSecondLater] : cases) {
        auto& countdown = view().add<Countdown>({.seconds = start, .at = middle});
        EXPECT_EQ(digits(), atFirst);
        wait(1100ms);
        EXPECT_EQ(digits(), aSecondLater);
        countdown.removeSelf();
    }
}

TEST_F(CountdownTest, ANewOneDoesNotFreezeTheFirst)
{
    const auto& first = view().add<Countdown>({.seconds = 100s});
    const auto& second = view().add<Countdown>({.seconds = 3s});
    // The extra half second keeps the check away from a tick: 100 - 60 leaves 40, and the 3 s one
    // stops at 0 instead of going negative.
    wait(60500ms);
    EXPECT_EQ(first.secondsLeft(), 40s);
    EXPECT_EQ(second.secondsLeft(), 0s);
}

}  // namespace
}  // namespace views
