/*
 * Plays the social side of the app against a local server: the lists of conversations and follows,
 * the chat, presence marks, the waiting indicator and notifications. Each test signs in, then acts
 * by tapping and typing, or shortens the way by emitting client events. The other side is steered
 * with console commands, changed server state, lost or hand-made messages and the state of the
 * link. Results are read from the labels and pictures on the screen and from the requests that
 * were sent. The chat helpers share chatName, which has to name the open chat before anything is
 * written.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Dates.h"
#include "engine/Alerts.h"
#include "engine/Runtime.h"
#include "local_server/Server.h"
#include "local_server/messages/Follows.h"
#include "protocol/Conversations.h"
#include "protocol/Follows.h"
#include "scenes/following/Waiting.h"
#include "support/Journey.h"

#include <algorithm>

namespace {

using namespace Constants;

class Social : public Journey {
protected:
    Social() : Journey({.language = core::Language::English}) {}

    void openFollowing()
    {
        tapPicture("chat.png");
        waitScene(SCR_FOLLOWING);
        wait(1s);
    }

    void signInAndWait()
    {
        signIn();
        wait(5s);  // The greeting leaves the message bar, which covers the top of the screen.
    }

    /// Writes into the open chat.
    void write(const std::string& text)
    {
        // The field is found by the text it shows, so it must be empty here: a leftover draft
        // would stand in place of the placeholder.
        fill(shownText(), text);
        pressReturn();
        wait(1s);
    }

    // What the empty field of the open chat shows: the placeholder followed by chatName.
    static std::string shownText() { return MUI.CONVERSATION_CHANNEL_INPUT_MESSAGE_PLACEHOLDER + chatName; }

    void lastSignedIn(const std::string& username, engine::Duration ago)
    {
        // Counted back from the server's clock, the one that the server's other times are taken
        // from.
        server().state<local_server::Presence>().of[username].lastLoginAt =
            local_server::isoText(server().now() - std::chrono::duration_cast<std::chrono::milliseconds>(ago));
    }

    // Looks through the conversations the client holds, not the server's, and gives the id of the
    // first one with that member, or "" when there is none.
    std::string conversationIdWith(const std::string& username)
    {
        const auto& all = global().conversations;
        const auto found = std::ranges::find_if(all, [&](const protocol::Conversation& conversation) {
            return std::ranges::count(conversation.members, username, &protocol::ConversationMember::username) > 0;
        });
        return found == all.end() ? "" : found->id.text();
    }

    /// Labels that hold the text do not count.
    static std::size_t exactly(std::string_view text) { return std::ranges::count(texts(), text); }

    // Static, so the value outlasts a test within the same run; a test that writes or looks for
    // the placeholder sets it first.
    static inline std::string chatName = "admin";
};

TEST_F(Social, ANewcomerWritesToTheAdministrator)
{
    signInAndWait();
    openFollowing();
    // Two rows: the administrator's, and the public channel that every user has.
    expectText("admin");
    EXPECT_EQ(exactly("admin") + exactly("Velmarind"), 2U) << describeScreen();
    EXPECT_EQ(countPictures("tour-icon.png"), 1U);
    expectPicture("following/desktop_mac.png");
    // No unread mark may show, since nobody has written yet.
    EXPECT_EQ(exactly("1"), 0U) << describeScreen();

    tapText("admin");
    // There is no conversation with the administrator yet, so the tap has to ask for one by
    // username.
    EXPECT_EQ(lastSent(TYPE.CREATE_CONVERSATION).dataAs<protocol::UserRequest>().username, "admin");
    waitScene(SCR_CHAT_CHANNEL);
    chatName = "admin";
    // The request still reaches the server and only the push back is lost. The line then stays off
    // the screen, which shows that the client draws a sent line from its push and not when Return
    // is pressed.
    link().loseReceived(TYPE.NEW_CONVERSATION_MESSAGE);
    write("Only its push would show it");
    EXPECT_EQ(sent(TYPE.SEND_MESSAGE).size(), 1U);
    EXPECT_FALSE(shows("Only its push would show it"));
    write("Xin chào");
    // Once, not twice: the field has let go of the text and the chat has added it a single time.
    EXPECT_EQ(countText("Xin chào"), 1U);
    write("A second line");
    // y grows downwards, so the newer line stands above the older one.
    EXPECT_LT(boxOfText("A second line").y, boxOfText("Xin chào").y);

    tapPicture("following/Back_icon.png");
    EXPECT_EQ(lastSent(TYPE.LEAVE_CHATTING_GROUP).dataAs<protocol::ConversationRequest>().conversationId.text(),
              conversationIdWith("admin"));
    waitScene(SCR_FOLLOWING);
    wait(1s);
    // The new conversation must not leave a second row for the administrator.
    EXPECT_EQ(countText("admin"), 1U);
    EXPECT_FALSE(showsPicture("following/desktop_mac.png"));
}

TEST_F(Social, ARefusedLineComesBackToTheFieldWithItsReasonAndADraftOutlivesTheFocus)
{
    signInAndWait();
    // Opens the chat without the following screen. front() needs a filled list, which signing in
    // has seen to.
    global().events.OPEN_CHAT_CHANNEL.emit(global().conversations.front());
    waitScene(SCR_CHAT_CHANNEL);
    chatName = "Velmarind";
    // Exactly one label with this text; a line that was also added to the chat under the same text
    // would make two.
    const auto inField = [](const std::string& line) { return std::ranges::count(texts(), line) == 1; };

    // Keeps track of what the field shows, because fill finds it by that: first the placeholder,
    // then the 600 letters that came back, and after the loop the three spaces.
    std::string shown = shownText();
    // One line that is too long and one that is blank; the server refuses both with the same
    // error.
    for (const std::string& refused : {std::string(600, 'a'), std::string("   ")}) {
        fill(shown, refused);
        pressReturn();
        expectText(MUI.VALIDATION_FAILED_LABEL);
        wait(5s);  // The message bar covers the field.
        EXPECT_TRUE(inField(refused)) << describeScreen();
        shown = refused;
    }
    fill(shown, "Xin chào");
    pressReturn();
    wait(1s);
    // If the field had kept the accepted line, the count would be 2.
    EXPECT_EQ(countText("Xin chào"), 1U) << "the field is empty again";

    fill(shownText(), "a draft");
    // A tap in the middle of the screen takes the focus from the field; the tap on the draft gives
    // it back.
    tap({WIDTH / 2, HEIGHT / 2});
    tapText("a draft");
    EXPECT_TRUE(inField("a draft")) << describeScreen();
}

TEST_F(Social, ALateRefusalReachesOnlyTheChatThatSentTheLineAndComesBackBeforeANewDraft)
{
    signInAndWait();
    // The conversation is copied into the lambda, so it stays valid even if the client's list
    // changes between the two openings.
    const auto openChat = [this, conversation = global().conversations.front()] {
        global().events.OPEN_CHAT_CHANNEL.emit(conversation);
        waitScene(SCR_CHAT_CHANNEL);
        wait(1s);
    };
    // Builds the server's refusal by hand. The tag is taken from the sent line, which is how the
    // client can tell which line is refused.
    const auto refuse = [this](const protocol::Envelope& line) {
        deliver({GROUP.CONVERSATION,
                 TYPE.SEND_MESSAGE,
                 CODE.FAILED_REQUEST,
                 line.tag,
                 {},
                 {},
                 protocol::Failure{.type = ERROR.VALIDATION_FAILED}});
        wait(1s);
    };
    chatName = "Velmarind";
    // The server never sees a sent line, so the only answers are the two refusals delivered below,
    // at the moments the test picks.
    server().loseIncoming = [](const local_server::Received& received) {
        return received.envelope.type == TYPE.SEND_MESSAGE;
    };
    openChat();
    write("from before");
    const auto earlier = lastSent(TYPE.SEND_MESSAGE);
    press(engine::Key::Back);
    waitScene(SCR_FOLLOWING);
    // The same conversation again, so its id cannot tell the two visits apart; the refusal of the
    // first visit's line must still be left out of the second.
    openChat();
    write("refused");
    const auto later = lastSent(TYPE.SEND_MESSAGE);
    // Typed while "refused" is still unanswered, so its return meets a field that is no longer
    // empty.
    fill(shownText(), "a draft");

    refuse(earlier);
    EXPECT_FALSE(shows(MUI.VALIDATION_FAILED_LABEL)) << "the line of the chat that was left";
    EXPECT_EQ(exactly("a draft"), 1U) << describeScreen();
    refuse(later);
    expectText(MUI.VALIDATION_FAILED_LABEL);
    wait(5s);  // The message bar covers the field.
    // The refused line goes in front of the draft with a space between them, so neither text is
    // lost.
    EXPECT_EQ(exactly("refused a draft"), 1U) << describeScreen();
}

TEST_F(Social, UnreadLinesCountOnTheRowTheTabAndTheBarUntilRead)
{
    account("binh");
    signInAndWait();
    console("chat binh lananh one");
    console("chat binh lananh two");
    wait(1s);
    // Two lines from one sender make "1" here, because the bar counts conversations and not lines.
    EXPECT_EQ(exactly("1"), 1U) << describeScreen();  // The user bar's.

    openFollowing();
    // The row counts its lines, which gives "2", while the tab counts conversations with unread
    // lines, which gives "1".
    EXPECT_TRUE(exactly("2") == 1 && exactly("1") == 1) << describeScreen();
    tapText("binh");
    waitScene(SCR_CHAT_CHANNEL);
    expectText("binh:");
    tapPicture("following/Back_icon.png");
    waitScene(SCR_FOLLOWING);
    wait(1s);
    // Opening the chat was enough to read both lines, so the row and the tab lose their marks
    // together.
    EXPECT_EQ(exactly("1") + exactly("2"), 0U) << describeScreen();
    press(engine::Key::Back);
    waitUntil([] { return scene() != SCR_FOLLOWING; });
    EXPECT_EQ(exactly("1"), 0U) << describeScreen();
}

TEST_F(Social, AChatShowsItsOwnLinesAndAnEarlyLineAboveTheHistory)
{
    for (const char* name : {"lananh", "binh", "chau"})
        account(name);
    // Sent before the sign-in, so the conversation is already there when the client gets its list,
    // and its id can be looked up.
    console("chat binh lananh an old line");
    signInAndWait();
    const auto id = protocol::Id(conversationIdWith("binh"));

    // Holds back the server's own history, so that a pushed line can arrive first and the history
    // can follow by hand.
    server().loseIncoming = [](const local_server::Received& received) {
        return received.envelope.type == TYPE.GET_MESSAGE;
    };
    global().events.OPEN_CHAT_CHANNEL.emit(*std::ranges::find(global().conversations, id, &protocol::Conversation::id));
    waitScene(SCR_CHAT_CHANNEL);
    push(GROUP.CONVERSATION, TYPE.NEW_CONVERSATION_MESSAGE, protocol::ChatMessage{id, "early", "binh"});
    // Newest first, the order in which the chat shows the lines from top to bottom.
    const protocol::MessagesAnswer history{
        {{.text = "an old line", .sender = "binh"}, {.text = "older", .sender = "binh"}}};
    deliver({GROUP.CONVERSATION, TYPE.GET_MESSAGE, CODE.SUCCESSFUL_REQUEST, {}, {}, base::toJson(history)});
    wait(1s);
    // The early line stays and keeps its place on top: the history goes below it and does not
    // replace it.
    EXPECT_LT(boxOfText("early").bottom(), boxOfText("an old line").y);
    EXPECT_LT(boxOfText("an old line").bottom(), boxOfText("older").y);

    console("chat chau lananh from elsewhere");
    // A line without a conversation id counts for the open chat, whereas the one from chau belongs
    // to another conversation and is left out.
    push(GROUP.CONVERSATION, TYPE.NEW_CONVERSATION_MESSAGE, protocol::ChatMessage{{}, "unnamed", "binh"});
    wait(1s);
    EXPECT_FALSE(shows("from elsewhere"));
    EXPECT_LT(boxOfText("unnamed").bottom(), boxOfText("early").y);
}

TEST_F(Social, SearchesFollowsAndShowsPresence)
{
    account("abcde");
    // 90 seconds is one full minute and a half, shown further down as "1m".
    lastSignedIn("abcde", 90s);
    signInAndWait();
    openFollowing();
    tapText(MUI.FOLLOW__LIST_TITLE);

    fill(MUI.FOLLOW__SEARCH_TEXT, "ab");
    pressReturn();
    wait(1s);
    // Two letters are too few for Return, so nothing is sent; the third letter makes the first
    // request.
    EXPECT_TRUE(sent(TYPE.FIND_FRIEND).empty());
    fill("ab", "abc");
    pressReturn();
    tapText("abcde");
    EXPECT_EQ(sent(TYPE.FIND_FRIEND).size(), 1U);
    waitScene(SCR_PROFILE);
    tapText(MUI.PROFILE__NUMBER_FOLLOW_BUTTON);
    expectText(MUI.PROFILE__NUMBER_UNFOLLOW_BUTTON);
    tapPicture("following/Back_icon.png");
    waitScene(SCR_FOLLOWING);
    expectText("abcde");
    expectText("1m");

    // The button searches even for a single letter; the lower limit holds for Return only.
    fill(MUI.FOLLOW__SEARCH_TEXT, "a");
    tapPicture("following/searching.png");
    wait(1s);
    EXPECT_EQ(sent(TYPE.FIND_FRIEND).size(), 2U);

    tapPicture("following/Back_icon.png");  // The search's own arrow.
    wait(2s);
    tapText(MUI.FOLLOW__CONVERSATION_TITLE);
    // Part of the name from its middle is enough to find "abcde". From the conversations tab the
    // result opens a chat, where the follows tab opened the profile.
    fill(MUI.FOLLOW__SEARCH_TEXT, "bcd");
    pressReturn();
    tapText("abcde");
    waitScene(SCR_CHAT_CHANNEL);
    chatName = "abcde";
    expectText(shownText());
}

TEST_F(Social, PresenceTellsHowLongAgo)
{
    account("lananh");
    const std::pair<const char*, engine::Duration> cases[] = {
        {"lan2d", std::chrono::days(2)}, {"lan40d", std::chrono::days(40)}, {"lan90s", 90s}};
    for (const auto& [name, ago] : cases) {
        account(name);
        lastSignedIn(name, ago);
        // A line from each account gives it a conversation with the user, and so a row to carry
        // its mark.
        console(std::string("chat ") + name + " lananh hi");
    }
    signInAndWait();
    openFollowing();
    // Whole units are shown, rounded down: 40 days give "1M" and 90 seconds give "1m". Only the
    // case of the letter tells months from minutes.
    for (const char* mark : {"2d", "1M", "1m"})
        expectText(mark);
}

TEST_F(Social, FollowRowsShowTheDeviceOrHowLongAgo)
{
    signInAndWait();
    openFollowing();
    tapText(MUI.FOLLOW__LIST_TITLE);
    const auto ago = [&](engine::Duration span) {
        return local_server::isoText(server().now() - std::chrono::duration_cast<std::chrono::milliseconds>(span));
    };
    // An online user gets the picture of the last used device, the others the time since their
    // last sign-in.
    const protocol::FollowsAnswer answer{{
        {.username = "onphone", .isOnline = true, .lastUsedDevice = 1},
        {.username = "lan2d", .lastLoginAt = ago(std::chrono::days(2))},
        {.username = "lan40d", .lastLoginAt = ago(std::chrono::days(40))},
    }};
    deliver({GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS, CODE.SUCCESSFUL_REQUEST, {}, {}, base::toJson(answer)});
    expectText("onphone");
    EXPECT_EQ(countPictures("following/phone_android.png"), 1U);
    // Centres at most 2 apart in height mean that the picture and the name share a row.
    EXPECT_NEAR(boxOfPicture("following/phone_android.png").center().y, boxOfText("onphone").center().y, 2);
    for (const auto& [name, mark] : {std::pair{"lan2d", "2d"}, std::pair{"lan40d", "1M"}})
        EXPECT_NEAR(boxOfText(mark).center().y, boxOfText(name).center().y, 2) << name;
}

TEST_F(Social, AFollowAtATableOpensWithItsRingWhateverKindItsRoleIs)
{
    account("binh");
    signInAndWait();
    openFollowing();
    tapText(MUI.FOLLOW__LIST_TITLE);
    // The role is a JSON value and a number here; reading the follows must not depend on its kind.
    const protocol::FollowsAnswer answer{{{.username = "binh", .isOnline = true, .role = base::Json(0)}}};
    deliver({GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS, CODE.SUCCESSFUL_REQUEST, {}, {}, base::toJson(answer)});
    tapText("binh");
    waitScene(SCR_PROFILE);
    wait(2s);
    expectPicture("avatar_border_online.png");
}

TEST_F(Social, TheTabLastChosenStaysAndIsAskedForEveryMinute)
{
    signInAndWait();
    openFollowing();
    tapText(MUI.FOLLOW__LIST_TITLE);
    press(engine::Key::Back);
    waitUntil([] { return scene() != SCR_FOLLOWING; });

    openFollowing();
    // The administrator has a row among the conversations only, so its absence shows that the
    // follows tab is the open one.
    expectNoText("admin");
    const auto follows = sent(TYPE.GET_ALL_FOLLOWS).size();
    // Just over one period of a minute and well short of two, so exactly one more request is due.
    wait(61s);
    EXPECT_EQ(sent(TYPE.GET_ALL_FOLLOWS).size(), follows + 1);
}

TEST_F(Social, OpensAndClosesWithoutAServer)
{
    signInAndWait();
    // Set before the drop, so that the client cannot connect again in the meantime.
    link().weather = rig::Link::Weather::Refusing;
    console("drop lananh");
    wait(2s);
    openFollowing();
    EXPECT_FALSE(engine::runtime().alerts().isActivityIndicatorShown());
    press(engine::Key::Back);
    waitUntil([] { return scene() != SCR_FOLLOWING; });
}

TEST_F(Social, TheIndicatorWaitsForASilentServerTenSecondsAtMost)
{
    signInAndWait();
    link().weather = rig::Link::Weather::Silent;
    openFollowing();
    EXPECT_TRUE(engine::runtime().alerts().isActivityIndicatorShown());
    wait(10s);
    EXPECT_FALSE(engine::runtime().alerts().isActivityIndicatorShown());
    press(engine::Key::Back);
    waitUntil([] { return scene() != SCR_FOLLOWING; });
}

TEST_F(Social, TheIndicatorGoesWhenTheConnectionCloses)
{
    signInAndWait();
    link().weather = rig::Link::Weather::Silent;
    openFollowing();
    ASSERT_TRUE(engine::runtime().alerts().isActivityIndicatorShown());
    link().cut();
    wait(2s);
    EXPECT_FALSE(engine::runtime().alerts().isActivityIndicatorShown());
}

TEST_F(Social, TheIndicatorStaysDownWhenTheLinkHasJustClosed)
{
    signInAndWait();
    link().cut();  // The client has not noticed yet: its socket is still there.
    // Used directly and with no wait after the cut, because any time passing would let the client
    // notice the closed link.
    scenes::Waiting waiting;
    waiting.send({GROUP.FRIEND, TYPE.GET_ALL_FOLLOWS});
    EXPECT_FALSE(engine::runtime().alerts().isActivityIndicatorShown());
}

TEST_F(Social, ANotificationComesFirstInTheUsersLanguage)
{
    account("lananh");
    console("notify lananh An older one");
    signInAndWait();
    // The part before the bar is the English text, the part after it the Vietnamese one, which
    // Chinese users get as well.
    console("notify lananh Good evening | Chào buổi tối");
    // Read before the wait, so that it is the server's time at the push.
    const auto pushedAt = local_server::isoText(server().now());
    wait(1s);
    const std::pair<core::Language, const char*> cases[] = {{core::Language::English, "Good evening"},
                                                            {core::Language::Vietnamese, "Chào buổi tối"},
                                                            {core::Language::Chinese, "Chào buổi tối"}};
    for (const auto& [language, text] : cases) {
        global().settings.language = language;
        tapPicture("noti.png");
        waitScene(SCR_NOTIFICATION);
        expectText(text);
        // Newest first. The older one was given a single text, which shows in all three languages.
        EXPECT_LT(boxOfText(text).y, boxOfText("An older one").y);
        expectText(Util::convertDateTimeHourToString(pushedAt));
        press(engine::Key::Back);
        waitUntil([] { return scene() != SCR_NOTIFICATION; });
    }
}

}  // namespace
