/*
 * Checks which local path an avatar name or Facebook address leads to, and when it starts a
 * download. The provider answers at once, with the placeholder if the picture is not there yet;
 * the download ends during wait, and the recorder then notes the name that was asked for.
 */
#include "core/ResourceProvider.h"

#include "ServiceTest.h"
#include "core/util/Assets.h"

namespace core {
namespace {

using Names = std::vector<std::string>;

class Avatars : public ServiceTest {
protected:
    Avatars()
    {
        global().HOST = "localhost";
        answerWith("picture");
    }

    static std::string placeholder() { return Util::getAvatarPath("000.png"); }

    ResourceProvider::OnLoaded recorder()
    {
        return {global().lifetime(), [this](const std::string& asked) { loaded.push_back(asked); }};
    }

    std::string pictureOf(const std::string& avatar)
    {
        return global().resourceProvider->avatarPicture(avatar, recorder());
    }

    Names loaded;
};

TEST_F(Avatars, APictureIsFetchedOnceAndEveryoneWhoAskedIsTold)
{
    // The first two names end in the same file name, so they share one download, yet both askers
    // are told. That makes three entries in loaded, but two requests and two stored pictures.
    const Names asked{"avatar/2014/u1.png", "avatar/u1.png", "avatar/u2.JPG"};
    for (const auto& avatar : asked)
        EXPECT_EQ(pictureOf(avatar), placeholder());
    wait(200ms);

    EXPECT_EQ(pictureOf("avatar/u1.png"), phone().files.path("u1.png"));
    EXPECT_EQ(pictureOf("026"), Util::getAvatarPath("026.png"));
    EXPECT_EQ(loaded, asked);
    EXPECT_EQ(global().settings.amountAvatarStore, 2);
    ASSERT_EQ(link().requests().size(), 2U);
    EXPECT_EQ(link().requests()[0].url, "http://localhost:8080/avatar/2014/u1.png");
}

TEST_F(Avatars, AFailedDownloadLeavesNoFileAndIsTriedAgain)
{
    // A body that comes with either status is not kept, and the asker is not told. The second
    // round sends a request of its own, so the failure is not remembered.
    for (const int status : {0, 404}) {
        answerWith("half a picture", status);
        EXPECT_EQ(pictureOf("avatar/u1.png"), placeholder());
        wait(200ms);
    }
    EXPECT_EQ(link().requests().size(), 2U);
    EXPECT_EQ(phone().files.list(), Names{});
    EXPECT_EQ(loaded, Names{});
}

TEST_F(Avatars, AnotherUsersTextReachesNoOtherFile)
{
    // The file exists, so a provider that merely looked for a file of that name would hand out its
    // path.
    phone().files.write("message.dat", "{}");
    // The names cover data files, missing names, steps out of the folder, unusual characters and
    // numbers that match no built-in picture: "026" is accepted in the test above, "027" and "1"
    // are not.
    for (const auto* avatar : {"avatar/message.dat", "avatar/user.dat", "avatar/", "avatar/..", "avatar/.png",
                               "avatar/..\\x.png", "avatar/a b.png", "../bg_home", "/etc/x", "027", "-01", "1", ""})
        EXPECT_EQ(pictureOf(avatar), placeholder()) << avatar;
    // The ending after the question mark does not count, so the first address names user.dat. The
    // second has a picture's ending but is not a web address.
    for (const auto* address : {"http://pictures.example/user.dat?x.png", "file:///etc/x.png"})
        EXPECT_EQ(global().resourceProvider->facebookPicture(address), placeholder()) << address;
    global().resourceProvider->downloadAvatarlist({"cookies.dat"});

    EXPECT_TRUE(link().requests().empty());
}

TEST_F(Avatars, AFacebookPictureIsKeptUnderItsNameWithoutTheQuery)
{
    const std::string address = "http://pictures.example/v/123_n.jpg?oh=ab&oe=5";
    EXPECT_EQ(global().resourceProvider->facebookPicture(address, recorder()), placeholder());
    wait(200ms);
    // The asker is told the full address with its query, although the file is stored as 123_n.jpg.
    EXPECT_EQ(loaded, Names{address});
    EXPECT_EQ(global().resourceProvider->facebookPicture(address), phone().files.path("123_n.jpg"));
}

}  // namespace
}  // namespace core
