/*
 * Takes the avatar overlay through choosing a ready-made picture and through uploading a photo of
 * one's own. For an upload, a file is written to the simulated phone and offered as the chosen
 * photo, then fingers are fed to the input to move and zoom it, and OK crops and sends it. The
 * tests measure the photo's box on the stage and compare the resulting files, the requests and the
 * server's account. The gestures are measured from one shared centre point, on which the photo and
 * the crop square are both centred.
 */
#include "core/Constants.h"
#include "core/Global.h"
#include "core/util/Text.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/Stage.h"
#include "local_server/Server.h"
#include "protocol/Avatars.h"
#include "scenes/Params.h"
#include "support/Journey.h"
#include "views/Kit.h"

#include <algorithm>

namespace {

using namespace Constants;
using namespace views;
using engine::TouchPhase;

constexpr Point middle{160, 240};

class AvatarOverlay : public Journey {
protected:
    void open(int type = GAME_DATA.VIP2, const std::string& username = "lananh")
    {
        // The type is set on the server before signing in, so the client learns of the privilege
        // with its first data.
        account(username).type = type;
        signIn(username);
        wait(5s);  // The greeting leaves the message bar, which covers the back arrow.
        engine::runtime().scenes().showOverlay(SCR_AVATAR);
        waitScene(SCR_AVATAR);
    }

    void pick(const std::string& bytes)
    {
        phone().files.write("photo.png", bytes);
        phone().photos.choice = phone().files.path("photo.png");
        tapText(MUI.PHOTO_BUTTON_LABEL);
        wait(300ms);
    }

    /// Twice as wide as high: ruby on the left, jade on the right.
    void pickLandscape()
    {
        // The picture is drawn on the stage only to be captured. The squares are 100 wide with
        // centres at 50 and 150, so together they span 0 to 200. The group is removed before the
        // photo is picked, so it cannot get in the way of what follows.
        auto& photo = engine::runtime().stage().addGroup();
        photo.addRect({100, 100}, {50, 50}, palette::ruby);
        photo.addRect({100, 100}, {150, 50}, palette::jade);
        auto bytes = engine::capturePng(photo);
        photo.removeSelf();
        pick(bytes);
    }

    /// The box of the whole photo, wherever it reaches.
    static Rect photo(const Group& within = engine::runtime().stage())
    {
        // Searches the groups depth first. An image that is a direct child is returned at once,
        // while a box found in a nested group is kept and stops the search of further groups. The
        // result is an empty box if no photo is on the stage.
        Rect found;
        for (const auto& child : within.children()) {
            if (const auto* image = dynamic_cast<const Image*>(child.get());
                image && image->path().ends_with("photo.png"))
                return image->stageBounds();
            if (const auto* group = dynamic_cast<const Group*>(child.get()); group && found.empty())
                found = photo(*group);
        }
        return found;
    }

    static void finger(TouchPhase phase, int id, double x)
    {
        engine::runtime().input().feedTouch(phase, middle + Point{x, 0}, id);
    }

    /// Two fingers, 100 points apart, go through the given distances. One is then lifted; the other wanders on.
    void pinch(std::initializer_list<double> distances)
    {
        finger(TouchPhase::Began, 1, -50);
        finger(TouchPhase::Began, 2, 50);
        // The first finger rests at -50, so the second one goes to distance - 50 to make the gap:
        // for 150 it moves to 100, half as far apart again as at the start.
        for (const double distance : distances)
            finger(TouchPhase::Moved, 2, distance - 50);
        finger(TouchPhase::Ended, 2, 50);
        // The finger that stays down moves 5 points after the pinch has ended. The tests expect
        // this to leave the photo where it was.
        finger(TouchPhase::Moved, 1, -45);
        finger(TouchPhase::Ended, 1, -45);
        wait(200ms);
    }

    void cropAndUpload()
    {
        tapText(MUI.OK_BUTTON_LABEL);
        wait(1500ms);
    }

    /// What a picture file looks like.
    static std::string look(const std::string& path)
    {
        // The same 120 by 120 size as the rectangle it is compared with, so that the two captures
        // can be equal byte for byte.
        auto& image = engine::runtime().stage().addImage(path, {120, 120});
        auto bytes = engine::capturePng(image);
        image.removeSelf();
        return bytes;
    }
};

TEST_F(AvatarOverlay, OnlyTheBackArrowSavesAndOnlyAChangedChoice)
{
    open();
    tapPicture("avatar/012.png");
    // Leaves with the back key, which must drop the choice. Had it survived, the arrow after the
    // second opening would save it, and the check for an empty list of updates would fail.
    press(engine::Key::Back);
    engine::runtime().scenes().showOverlay(SCR_AVATAR);
    tapPicture("btn_left_arrow.png");
    waitUntil([] { return scene() == SCR_GAME_CATEGORY; });
    EXPECT_TRUE(sent(TYPE.UPDATE_PROFILE).empty());

    engine::runtime().scenes().showOverlay(SCR_AVATAR);
    tapPicture("avatar/026.png");
    tapPicture("btn_left_arrow.png");
    waitUntil([] { return scene() == SCR_GAME_CATEGORY; });
    EXPECT_EQ(account("lananh").avatar, "026");
    expectPicture("avatar/026.png");
}

TEST_F(AvatarOverlay, TheLobbyShowsTheNewChoiceInItsUserBar)
{
    open();
    engine::runtime().scenes().gotoScene(SCR_CHINESE_CHESS_LOBBY);
    engine::runtime().scenes().showOverlay(SCR_AVATAR);
    tapPicture("avatar/026.png");
    tapPicture("btn_left_arrow.png");
    waitScene(SCR_CHINESE_CHESS_LOBBY);
    expectPicture("avatar/026.png");
}

TEST_F(AvatarOverlay, ARefusedChoiceIsTakenBackEvenAfterTheOverlayHasGone)
{
    server().handle(GROUP.USER,
                    {{TYPE.UPDATE_PROFILE, [](const auto& request) { request.fail(ERROR.VALIDATION_FAILED); }}});
    open();
    // The delay lets the overlay close before the refusal arrives. The new avatar is worn at once,
    // without waiting for the server, and so has to be put back to 000 later.
    link().latency = 1s;
    tapPicture("avatar/012.png");
    tapPicture("btn_left_arrow.png");
    EXPECT_EQ(global().user.avatar, "012");
    press(engine::Key::Back);
    wait(3s);
    EXPECT_EQ(global().user.avatar, "000");
}

TEST_F(AvatarOverlay, WithoutThePrivilegeBothButtonsSuggestVipPlus)
{
    // Each round tries one type of account with one of the two buttons. The phone's photo picker
    // must not have been opened in either.
    for (const int type : {GAME_DATA.REGULAR, GAME_DATA.VIP1}) {
        open(type);
        tapText(type == GAME_DATA.REGULAR ? MUI.PHOTO_BUTTON_LABEL : MUI.CAMERA_BUTTON_LABEL);
        expectPicture("vipimg2.png");
    }
    EXPECT_EQ(phone().photos.timesOpened, 0);
}

TEST_F(AvatarOverlay, ComesBackAfterAnUpgradeAndThenLetsTheUserUpload)
{
    // Stands in for the real offer: a key press runs the callback that the overlay passed along
    // for the way back.
    struct VipOffer : engine::Scene {
        void keyPressed(engine::Key) override { params<scenes::BackParams>().onBack(); }
    };
    open(GAME_DATA.REGULAR);
    engine::runtime().scenes().add<VipOffer>(SCR_VIP_ACCOUNT);
    tapText(MUI.PHOTO_BUTTON_LABEL);
    tapPicture("btn_orange.png");
    waitScene(SCR_VIP_ACCOUNT);
    // The account is upgraded while the offer is open, so the overlay has to go by the new type
    // when it returns. The same button that led to the offer must now open the photos.
    console("type lananh 2");
    press(engine::Key::Back);
    waitScene(SCR_AVATAR);
    pickLandscape();
    expectText(MUI.OK_BUTTON_LABEL);
}

TEST_F(AvatarOverlay, AVipPlusPansZoomsCropsAndWearsThePicture)
{
    open();
    pickLandscape();
    // The 200 by 100 picture is enlarged until it is 320 high, which makes it 640 wide. Spreading
    // the fingers from 100 to 150 points then multiplies both by 1.5, to 960 by 480.
    EXPECT_EQ(photo(), Rect::around(middle, {640, 320}));
    pinch({150});
    EXPECT_EQ(photo(), Rect::around(middle, {960, 480}));
    // Moves the photo 200 points to the right. Its middle, where ruby meets jade, goes from 160 to
    // 360, beyond the square's right edge at 310, so the crop holds ruby alone.
    drag(middle - Point{100, 0}, middle + Point{100, 0});
    cropAndUpload();

    ASSERT_EQ(sent(TYPE.UPLOAD_AVATAR).size(), 1U);
    EXPECT_FALSE(engine::runtime().input().isMultitouch());
    const auto path = global().cookies.avatarList.at(0);
    const auto name = Util::extractImageName(path);
    // The file is stored under the name taken from the listed path, not under the user name.
    EXPECT_FALSE(phone().files.exists("lananh.png"));
    EXPECT_EQ(engine::pictureSize(phone().files.path(name)), Size(120, 120));
    EXPECT_EQ(server().serve({"GET", "/" + path}).body, phone().files.read(name));
    // The picture is already on the phone, so showing it must not cause a download.
    EXPECT_EQ(std::ranges::count(link().requests(), "GET", &platform::HttpRequest::method), 0);

    // Only the left half lay under the square.
    auto& ruby = engine::runtime().stage().addRect({120, 120}, {}, palette::ruby);
    EXPECT_TRUE(look(phone().files.path(name)) == engine::capturePng(ruby));
    ruby.removeSelf();

    tapPicture(name);
    tapPicture("btn_left_arrow.png");
    waitUntil([] { return scene() == SCR_GAME_CATEGORY; });
    expectPicture(name);
    EXPECT_EQ(account("lananh").avatar, path);
}

TEST_F(AvatarOverlay, ThePhotoAlwaysComesBackToCoverTheSquare)
{
    open();
    pickLandscape();

    finger(TouchPhase::Began, 1, -150);
    finger(TouchPhase::Moved, 1, 45);
    // The 640 wide photo starts with its left edge at -160 and follows the finger by 195 points to
    // 35. Going on to 55 would bring it to 45, but it is held at 35. When the finger is lifted it
    // slides back to 10, the edge of the square.
    EXPECT_EQ(photo().x, 35);  // 25 points into the square.
    finger(TouchPhase::Moved, 1, 55);
    EXPECT_EQ(photo().x, 35);
    finger(TouchPhase::Ended, 1, 55);
    wait(200ms);
    EXPECT_DOUBLE_EQ(photo().x, 10);

    // In the second round both fingers end on the same spot, a distance of 0, from which no
    // sensible scale can be computed. The size must still stay within the bounds checked below.
    for (const double closest : {80, 0}) {
        pinch({closest, closest / 2});
        // One point smaller than the square itself, which leaves half a point on each side for
        // rounding.
        const Rect square = Rect::around(middle, {299, 299});
        EXPECT_EQ(photo().intersected(square), square) << closest;
        EXPECT_GE(photo().height, 320);
        EXPECT_LT(photo().height, 1000);
    }
}

TEST_F(AvatarOverlay, TheBackKeyStopsARunningCrop)
{
    open();
    pickLandscape();
    tapText(MUI.OK_BUTTON_LABEL);
    press(engine::Key::Back);
    // Longer than cropAndUpload waits for a whole upload, so a crop that went on running would
    // have sent its request by now.
    wait(2s);
    EXPECT_TRUE(sent(TYPE.UPLOAD_AVATAR).empty());
    EXPECT_FALSE(engine::runtime().input().isMultitouch());
}

TEST_F(AvatarOverlay, NeitherTheUserNameNorTheServerPicksAnotherFile)
{
    server().handle(GROUP.USER, {{TYPE.UPLOAD_AVATAR, [](const auto& request) {
                                      request.succeed(protocol::AvatarUploadAnswer{"avatars/user.dat"});
                                  }}});
    // Both names are hostile to a file path: the user name climbs out of the folder, and the
    // server's answer names a file the app already uses. The upload itself still has to go
    // through.
    open(GAME_DATA.VIP2, "../lan");
    pickLandscape();
    cropAndUpload();
    EXPECT_EQ(sent(TYPE.UPLOAD_AVATAR).size(), 1U);
    EXPECT_TRUE(phone().files.exists("crop.png"));
    // The file must still begin with a brace instead of picture data. A missing file becomes an
    // empty string and fails the check too.
    EXPECT_TRUE(phone().files.read("user.dat").value_or("").starts_with('{'));
}

TEST_F(AvatarOverlay, EachUploadedPictureHasItsOwnPlace)
{
    const std::vector<std::string> names{"a.png", "b.png", "c.png", "d.png"};
    // The list is optional on the account, so it is created here, and filled before signing in.
    auto& paths = account("lananh").details.avatarList.emplace();
    for (const auto& name : names) {
        phone().files.write(name, screenshot());
        paths.push_back("avatars/" + name);
    }
    open();
    // Compares each picture with the ones before it, which covers each of the six pairs once.
    for (std::size_t one = 0; one < names.size(); ++one) {
        for (std::size_t other = 0; other < one; ++other)
            EXPECT_TRUE(boxOfPicture(names[one]).intersected(boxOfPicture(names[other])).empty());
    }
}

TEST_F(AvatarOverlay, WhatCannotBecomeAnAvatarGetsAnAlert)
{
    open();
    const auto expectAlert = [this](const std::string& text) {
        expectText(text);
        tapText("OK");
    };
    tapText(MUI.CAMERA_BUTTON_LABEL);
    expectAlert(MUI.PHOTO_NO_CAMERA);
    pick("a shopping list");
    expectAlert(MUI.PHOTO_NO_PICTURE);
    // Begins like a real picture but breaks off, so recognising the kind of file is not enough to
    // accept it.
    pick(screenshot().substr(0, 2000));
    expectAlert(MUI.PHOTO_NO_PICTURE);
    // A bare header that announces 20000 by 20000 grey pixels with none following. The alert has
    // to come from the announced size, before any attempt to read the pixels.
    pick("P5 20000 20000 255\n");
    expectAlert(MUI.PHOTO_TOO_LARGE);
}

}  // namespace
