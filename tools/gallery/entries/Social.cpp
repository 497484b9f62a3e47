/*
 * Shows the social side of the game: conversations and follows, a private and a public chat, and
 * the list of notifications. Friends, chat lines and notices are put on the local server before
 * the user signs in, the lines through its console commands, so that they are already waiting for
 * her. Chat and follow entries share the same three friends. After the sign-in the entries open an
 * overlay, or emit the event that opens a chat channel.
 */
#include "core/Global.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "gallery/Gallery.h"
#include "local_server/chess/House.h"
#include "local_server/messages/Follows.h"
#include "local_server/messages/Friends.h"
#include "views/Controls.h"

#include <algorithm>

namespace gallery {
namespace {

using namespace Constants;

/// Friends of the user: one at a table, one who left two days ago and one who has just gone.
void makeFriends(Studio& studio)
{
    auto& server = studio.server();
    auto& rival = local_server::chess::house(server).player("minhkhoa");
    rival.account().avatar = "005";
    // Hosting is what puts this friend at a table; the other two get no more than a time of last
    // login.
    rival.host({.bet = 500});
    for (const auto& [name, avatar] : {std::pair{"thuha", "012"}, std::pair{"quocbao", "019"}})
        studio.account(name).avatar = avatar;
    auto& presence = server.state<local_server::Presence>().of;
    // Counted back from the server's own clock, so two days and seven minutes stay right whatever
    // time it runs at.
    presence["thuha"].lastLoginAt = local_server::isoText(server.now() - std::chrono::days(2));
    presence["quocbao"].lastLoginAt = local_server::isoText(server.now() - std::chrono::minutes(7));
    auto& friends = server.state<local_server::Friends>();
    // The map goes from the followed to their followers, so these entries make the user follow all
    // three. Followers set earlier for these names are replaced.
    for (const char* name : {"thuha", "minhkhoa", "quocbao"})
        friends.followersOf[name] = {"lananh"};
}

void chat(Studio& studio, const std::string& from, std::initializer_list<const char*> lines)
{
    // Called for its effect, not its result: the account has to be there before a chat line is
    // addressed to it.
    studio.account("lananh");
    // The command reads sender, receiver, then the text, divided by blanks; the text may hold
    // blanks but the two names may not.
    for (const char* line : lines)
        studio.console("chat " + from + " lananh " + line);
}

void signIn(Studio& studio)
{
    studio.signIn();
    studio.wait(5s);  // The greeting leaves the message bar.
}

void following(Studio& studio)
{
    makeFriends(studio);
    chat(studio, "thuha", {"Chào bạn!", "Tối nay đánh một ván nhé?"});
    signIn(studio);
    engine::runtime().scenes().showOverlay(SCR_FOLLOWING);
    studio.wait(1s);
    studio.shoot("conversations");

    studio.tapText(MUI.FOLLOW__LIST_TITLE);
    studio.wait(500ms);
    studio.shoot("follows");

    studio.tapPicture("following/searching.png");
    studio.wait(1s);
    studio.shoot("search");

    // The letter occurs in the names of the user and of all three friends. The same picture opened
    // the search above and now starts it.
    studio.fill(MUI.FOLLOW__SEARCH_TEXT, "a");
    studio.tapPicture("following/searching.png");
    studio.wait(1s);
    studio.shoot("results");
}

void chatChannel(Studio& studio)
{
    makeFriends(studio);
    chat(studio, "thuha",
         {"Chào bạn!", "Tối nay đánh một ván nhé? Mình vừa học được một khai cuộc pháo đầu rất hay, muốn thử với bạn.",
          "Hẹn 8 giờ ở phòng nghiệp dư."});
    // The receiver here is the public channel instead of a user. The first literal is made a
    // std::string because two character pointers cannot be added.
    for (const char* line : {"Ai chơi cờ úp không?", "Có mình!",
                             "今晚八点在业余房间下一盘翻翻棋吧，我最近学了一个很厉害的开局，想找个高手试一试，输了请你"
                             "喝茶，赢了你请我吃饭怎么样？"})
        studio.console(std::string("chat quocbao Velmarind ") + line);
    studio.account("nguyenthilan");  // The longest name there may be, with a long line without a blank.
    studio.console("chat nguyenthilan Velmarind "
                   "今晚八点在业余房间下一盘象棋吧，我最近学会了一个很厉害的当头炮开局，想跟你试试看，输了可别生气哦！"
                   "我们下完再聊聊残局。");
    signIn(studio);
    const auto& conversations = global().conversations;
    // The conversations arrive with the sign-in, so the search has to follow its wait. Only one
    // friend wrote to the user in private, which makes the first match the right one; without a
    // match no channel is opened.
    const auto found = std::ranges::find(conversations, "PRIVATE", &protocol::Conversation::channelType);
    if (found != conversations.end())
        global().events.OPEN_CHAT_CHANNEL.emit(*found);
    studio.wait(1s);
    studio.shoot("private");

    studio.tapPicture("following/Back_icon.png");
    studio.wait(1s);
    studio.tapText("Velmarind");
    studio.wait(1s);
    studio.shoot("public");
}

void notifications(Studio& studio)
{
    studio.account("lananh");
    // The bar divides the English text from the Vietnamese one, so a notice cannot have a bar of
    // its own.
    studio.console("notify lananh Welcome to Velmarind! | Chào mừng bạn đến với Velmarind!");
    studio.console("notify lananh The spring tournament opens on Saturday at 20:00: 32 players, a prize of 500K Ruby "
                   "for the winner. | Giải mùa xuân khai mạc lúc 20:00 thứ Bảy: 32 kỳ thủ, giải nhất 500K Ruby.");
    signIn(studio);
    engine::runtime().scenes().showOverlay(SCR_NOTIFICATION);
    studio.wait(1s);
    studio.shoot("list");
}

const Entries entries{
    {"following", following},
    {"chat", chatChannel},
    {"notifications", notifications},
};

}  // namespace
}  // namespace gallery
