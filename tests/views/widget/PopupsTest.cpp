/*
 * Checks the text field popup, the chat popup and the picker wheel by typing, tapping and dragging
 * as a user would. The popup fixtures share a template that creates the popup and writes its
 * events into one list, so a test can compare what was sent or cancelled, and in which order. The
 * chat tests also depend on time, because the log takes one entry a second.
 */
#include "core/Constants.h"
#include "support/Reports.h"
#include "support/ViewTest.h"
#include "views/widget/ChatPopup.h"
#include "views/widget/PickerWheel.h"
#include "views/widget/TextFieldPopup.h"

#include <algorithm>

namespace views {
namespace {

using Texts = std::vector<std::string>;

template <class Popup>
class PopupTest : public ViewTest {
protected:
    explicit PopupTest(typename Popup::Options options) : popup(view().template add<Popup>(std::move(options)))
    {
        popup.popupEvent.listen(popup.lifetime(), [this](const PopupEvent& event) {
            // An event that is not Enter is written as "(cancel)", which keeps both kinds in one
            // ordered list.
            events.push_back(event.type == PopupEvent::Type::Enter ? event.text : "(cancel)");
        });
    }

    static engine::TextField* focusedField() { return engine::runtime().input().keyboardFocus(); }

    Popup& popup;
    Texts events;
};

class TextFieldPopupTest : public PopupTest<TextFieldPopup> {
protected:
    TextFieldPopupTest() : PopupTest({.placeholder = "Password"}) {}
};

TEST_F(TextFieldPopupTest, OnlyTheEnterButtonSubmitsAndNeverBlanks)
{
    type("   ");
    tapPicture("btn_enter_chat.png");
    fill("Password", "1234");
    pressReturn();
    EXPECT_EQ(events, Texts{});

    tapPicture("btn_enter_chat.png");
    EXPECT_EQ(events, Texts{"1234"});
    // The placeholder shows again, so the field was emptied by the submission.
    EXPECT_TRUE(shows("Password"));
    EXPECT_EQ(focusedField(), nullptr);
}

TEST_F(TextFieldPopupTest, TheDimAndTheArrowCancelButTheBarDoesNot)
{
    tap({35, 15});
    EXPECT_EQ(events, Texts{});
    tap({160, 300});
    tapPicture("btn_left_arrow.png");
    // The first cancel leaves the popup on screen, as the arrow can still be tapped; taking it
    // away is left to close().
    EXPECT_EQ(events, (Texts{"(cancel)", "(cancel)"}));

    popup.close();
    EXPECT_EQ(focusedField(), nullptr);
}

class ChatPopupTest : public PopupTest<ChatPopup> {
protected:
    ChatPopupTest() : PopupTest({.username = "lananh"}) { popup.show(); }
};

TEST_F(ChatPopupTest, SendsAndLogsALineCutBeforeTheCharacterThatDoesNotFit)
{
    const std::string start(34, 'a');
    // The limit is 35 bytes, not characters: 34 + 1 fits, "bcdef" is cut after "b", and "ễ" takes
    // at least 3 bytes in UTF-8 and is dropped whole instead of being split.
    const std::pair<std::string, std::string> cases[] = {
        {start + "b", start + "b"}, {start + "bcdef", start + "b"}, {start + "ễ", start}};
    for (const auto& [typed, sent] : cases) {
        popup.show();
        type(typed);
        pressReturn();
        wait(1s);
        EXPECT_EQ(events.back(), sent);
        EXPECT_EQ(popup.chatLog().front().message, sent);
    }
    EXPECT_EQ(countText("lananh: "), 3);

    popup.show();
    type("  ");
    tapPicture("btn_enter_chat.png");
    EXPECT_EQ(events.size(), 3);
}

TEST_F(ChatPopupTest, ALongLineWrapsBelowItsWritersName)
{
    const std::string line = "这步棋走得太妙了，我完全没有想到你会弃车，佩服佩服！";
    popup.append({"nguyenthilan", line});
    popup.append({"hoa", "hay"});
    wait(1100ms);
    const auto shown = texts();
    // Finds the lower part as a true suffix of the line; what precedes it must then be the upper
    // part, shown as a text of its own.
    const auto rest = std::ranges::find_if(shown, [&](const std::string& text) {
        return !text.empty() && text.size() < line.size() && line.ends_with(text);
    });
    ASSERT_NE(rest, shown.end()) << describeScreen();
    const std::string head = line.substr(0, line.size() - rest->size());
    EXPECT_LE(boxOfText(head).right(), WIDTH);
    EXPECT_GE(boxOfText(*rest).y, boxOfText(head).bottom() - 1) << "below the first line";
    EXPECT_LE(boxOfText("hay").bottom(), boxOfText("nguyenthilan: ").y + 1) << "the newest on top, clear of it";
}

TEST_F(ChatPopupTest, LogsOneEntryASecondEvenWhileHiddenAndKeepsTheNewest)
{
    popup.hide();
    for (int line = 1; line <= 32; ++line)
        popup.append({"minh", std::to_string(line)});
    EXPECT_EQ(popup.chatLog().size(), 1);
    // One entry is logged at once and four more at 1, 2, 3 and 4 s, which makes 5.
    wait(4500ms);
    EXPECT_EQ(popup.chatLog().size(), 5);

    wait(30s);
    // All 32 have been logged by now and the log holds 31, so "1" has fallen off the back, while
    // the newest is at the front.
    EXPECT_EQ(popup.chatLog().size(), 31);
    EXPECT_EQ(popup.chatLog().back().message, "2");

    popup.append({"hoa", "has joined", true});
    popup.show();
    EXPECT_LT(boxOfText("hoa has joined").y, boxOfText("32").y);
}

TEST_F(ChatPopupTest, ATapCancelsOnceItHasOpenedAndTheArrowHidesItSilently)
{
    // This touch comes right after the fixture's show(), while the popup is still opening, and
    // must not cancel it. Nor may the swipe half a second later.
    engine::runtime().input().feedTouch(engine::TouchPhase::Began, {160, 300});
    engine::runtime().input().feedTouch(engine::TouchPhase::Ended, {160, 300});
    wait(500ms);
    swipe({160, 300}, {160, 200});
    EXPECT_EQ(events, Texts{});

    wait(1s);
    doubleTap({160, 300});
    tapPicture("btn_left_arrow.png");
    // The double tap counts as one cancel, and the arrow adds none although it hides the popup.
    EXPECT_EQ(events, Texts{"(cancel)"});
    EXPECT_FALSE(popup.isVisible());
}

using PickerWheelTest = ViewTest;

TEST_F(PickerWheelTest, ReportsWhereATapOrADragLeftEachColumn)
{
    auto& picker = blankScreen().add<PickerWheel>(
        std::vector<PickerWheel::Column>{{{"one", "two", "three"}, 9}, {{"red", "green", "blue"}}, {}});
    Reports reports(picker.pickerWheelEvent);

    tapText("two");
    const Point red = boxOfText("red").center();
    // Drags four rows up where only two are left below "red", so the column must stop at its last
    // entry, "blue".
    drag(red, red - Point{0, 4 * ROW_HEIGHT});
    tapText(Constants::MUI.OK_BUTTON_LABEL);
    tapText(Constants::MUI.CANCEL_BUTTON_LABEL);

    ASSERT_EQ(reports.size(), 2U);
    // A column without entries still has its place in the data, as an empty text.
    EXPECT_EQ(reports[0].data, (Texts{"two", "blue", ""}));
    EXPECT_EQ(reports[1].type, PickerWheel::Event::Type::Cancel);
}

}  // namespace
}  // namespace views
