/*
 * Checks the chat channel, the follow hub and two lists by feeding them protocol data and reading
 * back the texts, pictures and boxes on the screen. The fixture makes "lan" the user before a test
 * body runs, and the chat names and the administrator's row depend on that global. Views that move
 * are given time with wait() before their positions are read.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/TextField.h"
#include "support/ViewTest.h"
#include "views/chat_channel/ChatChannel.h"
#include "views/following/ConversationList.h"
#include "views/following/FollowFriendView.h"
#include "views/following/FollowList.h"

#include <algorithm>

namespace views {
namespace {

using protocol::Conversation;
using protocol::ConversationMember;

class SocialViews : public ViewTest {
protected:
    SocialViews() { global().user.username = "lan"; }

    // Members keep the order of the names, and seens stays empty, so nobody counts as having seen
    // the conversation until a test fills it in.
    static Conversation privateWith(std::vector<std::string> names)
    {
        Conversation conversation{.id = protocol::Id("c1"), .channelType = "PRIVATE"};
        for (auto& name : names)
            conversation.members.push_back(ConversationMember{.username = std::move(name)});
        return conversation;
    }
};

TEST_F(SocialViews, AChatIsNamedForTheOtherMemberOrItsChannel)
{
    // The user's own name is skipped wherever it stands among the members. With two others left
    // there is no single name to show, hence "...", and a public channel goes by its channelName.
    const std::pair<Conversation, std::string> cases[] = {
        {privateWith({"lan", "binh"}), "binh"},
        {privateWith({"binh", "lan"}), "binh"},
        {privateWith({"lan", "binh", "chau"}), "..."},
        {{.channelType = "PUBLIC", .channelName = "Velmarind"}, "Velmarind"},
    };
    for (const auto& [conversation, name] : cases)
        EXPECT_EQ(chat_channel::ChatChannel::nameOf(conversation), name) << name;
}

TEST_F(SocialViews, EveryLineWrapsWithinTheScreenBetweenWordsOrElseBetweenCharacters)
{
    auto& chat = blankScreen().add<chat_channel::ChatChannel>(privateWith({"lan", "binh"}), [] {});
    const std::string words = "Tonight we play the cannon opening that I have learnt from my grandfather, all right?";
    const std::string chinese =
        "今晚八点在业余房间下一盘象棋吧，我最近学会了一个很厉害的当头炮开局，想跟你试试看，输了可别生气哦！";
    const std::string moreChinese =
        "这步棋走得太妙了，我完全没有想到你会弃车，佩服佩服！下次我一定要报仇，你等着瞧吧。";
    chat.appendMessages({{.text = "short", .sender = "binh"},
                         {.text = words, .sender = "binh"},
                         {.text = chinese, .sender = "binh"},
                         {.text = moreChinese, .sender = "Nguyễnthịlan"}});

    const auto shown = texts();
    EXPECT_EQ(std::ranges::count(shown, "short"), 1);
    // The first line beside the sender, and the rest below it.
    const auto linesOf = [&](const std::string& text) -> std::pair<std::string, std::string> {
        // Looks for a shown piece that is a true prefix of the message. A message shown whole is
        // not shorter than itself, so it gives an empty head, which the assertion below reports as
        // "stays whole".
        const auto head = std::ranges::find_if(shown, [&](const std::string& piece) {
            return !piece.empty() && piece.size() < text.size() && text.starts_with(piece);
        });
        return {head == shown.end() ? "" : *head, head == shown.end() ? "" : text.substr(head->size())};
    };
    const double line = boxOfText("short").height;
    for (const auto& text : {words, chinese, moreChinese}) {
        const auto [first, rest] = linesOf(text);
        ASSERT_FALSE(first.empty()) << text << " stays whole";
        // The rest is the message minus the head, byte for byte, so a space at the break has to
        // stay at the end of the first line. The rest cannot be empty here, as the head is shorter
        // than the message.
        EXPECT_NE(rest.front(), ' ') << text;
        EXPECT_EQ(countText(rest), 1U) << rest;
        EXPECT_LE(boxOfText(first).right(), WIDTH) << first;
        EXPECT_LE(boxOfText(rest).right(), WIDTH) << rest;
    }
    const auto rest = linesOf(chinese).second;
    // The rest is one text object that wraps by itself, so a height above 1.5 single lines proves
    // that it takes at least two.
    EXPECT_GT(boxOfText(rest).height, 1.5 * line) << "a second line below the first";
    EXPECT_LT(boxOfText(rest).bottom(), boxOfText(linesOf(moreChinese).first).y) << "the next line stands below it";
}

TEST_F(SocialViews, AWritersNameCannotReorderHisLine)
{
    auto& chat = blankScreen().add<chat_channel::ChatChannel>(privateWith({"lan", "binh"}), [] {});
    // U+202E turns the letters after it around, so "nimda" would read as "admin"; the name is
    // expected between the isolates U+2068 and U+2069, with the colon outside them. The count of 6
    // takes in the zero byte in the middle and the one that ends the literal, and both must be
    // gone from "binh:".
    chat.appendMessages({{.text = "hi", .sender = "\u202Enimda"}, {.text = "ho", .sender = std::string("bi\0nh", 6)}});
    EXPECT_EQ(countText("\u2068\u202Enimda\u2069:"), 1U) << describeScreen();
    EXPECT_EQ(countText("binh:"), 1U) << describeScreen();
}

TEST_F(SocialViews, ALineThatBeatsTheHistoryStaysAboveItHoweverShortTheHistory)
{
    using protocol::ChatMessage;
    const std::vector<std::vector<ChatMessage>> histories = {
        {{.text = "older", .sender = "binh"}},
        {{.text = "old", .sender = "binh"}, {.text = "older", .sender = "binh"}},
    };
    for (const auto& history : histories) {
        auto& chat = blankScreen().add<chat_channel::ChatChannel>(privateWith({"lan", "binh"}), [] {});
        chat.appendMessages({{.text = "early", .sender = "binh"}});
        chat.appendHistory(history);
        wait(1s);
        // Walks down the screen: "early" must end above the first history line, and each history
        // line above the one after it.
        auto above = boxOfText("early");
        for (const auto& line : history) {
            const auto box = boxOfText(line.text);
            EXPECT_LT(above.bottom(), box.y) << line.text << " of " << history.size();
            above = box;
        }
    }
}

TEST_F(SocialViews, AClearedSearchSlidesTheTabsBackUnderTheGuide)
{
    auto& hub = blankScreen().add<following::FollowFriendView>([] {});
    hub.setFollows({});
    tapPicture("following/searching.png");
    wait(1s);
    // The title's resting place with the search open and no results; the results must push it
    // down, and clearing them must bring it back to exactly this height.
    const auto underGuide = boxOfText(Constants::MUI.FOLLOW__LIST_TITLE).y;
    hub.onSearchFriendData({{.username = "abcde"}});
    wait(1s);
    ASSERT_GT(boxOfText(Constants::MUI.FOLLOW__LIST_TITLE).y, underGuide);

    fill(Constants::MUI.FOLLOW__SEARCH_TEXT, "");  // Focus on an empty text takes the results away.
    type("x");
    // Typing "x" and deleting it empties the text by an edit, not only by focus. The field must
    // still hold the focus from fill(), since the pointer is used unchecked.
    engine::runtime().handle([] { engine::runtime().input().keyboardFocus()->pressBackspace(); });
    wait(1s);
    EXPECT_EQ(boxOfText(Constants::MUI.FOLLOW__LIST_TITLE).y, underGuide);
}

TEST_F(SocialViews, ASearchReopenedAtOnceKeepsTheExitButtonAway)
{
    auto& hub = blankScreen().add<following::FollowFriendView>([] {});
    hub.setFollows({});
    tapPicture("following/searching.png");
    wait(1s);
    tapPicture("following/Back_icon.png");  // The search's own arrow: the exit button is away.
    wait(400ms);
    ASSERT_FALSE(hub.isSearchOpen());
    tapPicture("following/searching.png");
    ASSERT_TRUE(hub.isSearchOpen());
    // The exit button would come back while the search's arrow flies in.
    std::size_t mostArrows = 0;
    // Samples 20 moments over two seconds and keeps the highest count, so a second arrow that
    // shows up only for a while is still caught. A result of 1 also means that the search's arrow
    // did appear.
    for (int frame = 0; frame < 20; ++frame) {
        wait(100ms);
        mostArrows = std::max(mostArrows, countPictures("following/Back_icon.png"));
    }
    EXPECT_EQ(mostArrows, 1U);
}

TEST_F(SocialViews, TheAdministratorsRowGoesOnceTheAdministratorHasSeenAConversation)
{
    auto withAdmin = privateWith({"lan", "admin"});
    withAdmin.seens = {{"lan", 0}, {"admin", 0}};
    // The administrator's row adds one to the conversations: 0 + 1 and 1 + 1. In the last case the
    // administrator is among those who have seen a conversation, so the two conversations stand
    // alone.
    const std::pair<std::vector<Conversation>, std::size_t> cases[] = {
        {{}, 1},
        {{privateWith({"lan", "binh"})}, 2},
        {{privateWith({"lan", "binh"}), withAdmin}, 2},
    };
    for (const auto& [conversations, rows] : cases)
        EXPECT_EQ(view().add<following::ConversationList>(conversations, 0, 200).rows().size(), rows);

    // The administrator gets no row for himself, so an empty list stays empty.
    global().user.username = "admin";
    EXPECT_TRUE(view().add<following::ConversationList>(std::vector<Conversation>{}, 0, 200).rows().empty());
}

TEST_F(SocialViews, FollowsWithARoleOfAnyKindComeFirst)
{
    // Only a missing role and null count as no role; 0, false and {} are roles although they look
    // empty. Within both groups the order of the answer is kept.
    const auto answer = base::fromJson<protocol::FollowsAnswer>(
        base::Json::parse(R"({"follows":[{"username":"none"},{"username":"null","role":null},
        {"username":"text","role":"viewer"},{"username":"number","role":0},{"username":"flag","role":false},
        {"username":"object","role":{}}]})")
            .value());
    const auto& rows = view().add<following::FollowList>(answer.follows, 0, 200).rows();
    std::vector<std::string> order;
    std::ranges::transform(rows, std::back_inserter(order), &protocol::Follow::username);
    EXPECT_EQ(order, (std::vector<std::string>{"text", "number", "flag", "object", "none", "null"}));
}

}  // namespace
}  // namespace views
