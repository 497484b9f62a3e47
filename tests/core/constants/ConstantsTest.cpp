#include "core/Constants.h"

#include "core/Application.h"
#include "core/constants/Device.h"
#include "core/constants/Gomoku.h"
#include "core/constants/Hosts.h"
#include "core/constants/Load.h"
#include "platform/Device.h"
#include "support/ViewTest.h"

namespace Constants {
namespace {

TEST(Measures, FollowTheScreenOfEachRun)
{
    std::optional<rig::Rig> run;
    const auto startOn = [&run](engine::Size screen) {
        run.emplace(rig::launch<core::Application>, rig::Rig::Options{.screenSize = screen});
    };

    startOn({640, 1068});
    EXPECT_EQ(ORIGIN_Y, -27);
    EXPECT_EQ(ABS_ORIGIN_Y, 27);
    EXPECT_EQ(HEIGHT, 534);
    EXPECT_EQ(BoardY, 65 + 22);
    EXPECT_NEAR(MAXIMUN_SLIDE_LENGHT_TOLERANCE_RIGHT, 152.89, 0.01);
    EXPECT_NEAR(LIMITED_RANGE_FOR_SLIDING, 100.27, 0.01);

    startOn({768, 1024});
    EXPECT_EQ(ORIGIN_Y, 0);
    EXPECT_EQ(ORIGIN_X, -20);
    EXPECT_EQ(WIDTH, 360);
    EXPECT_EQ(CENTER_X, 180);
    EXPECT_EQ(GOMOKU_BOARD_VIEW_WIDTH, 360 - 21);
    calculateGomokuValues(1);
    EXPECT_EQ(GOMOKU_IMAGE_BOARD_Y, 65 + 10);
}

TEST(Measures, FollowTheDevice)
{
    const struct {
        platform::DeviceFacts device;
        std::array<double, 4> fieldHeightFontOffsetAndScreenHeight;
    } cases[] = {
        {{.model = "Nexus S", .platformName = "Android", .densityClass = "xhdpi"}, {30, 14, 2, 480}},
        {{.model = "Xoom", .platformName = "Android", .densityClass = "mdpi"}, {22, 24, 2, 480}},
        {{.model = "KFTT", .platformName = "Android"}, {22, 10, 2, 469}},
        {{.model = "iPad"}, {18, 24, 0, 480}},
        {{.model = "ipad"}, {22, 12, 0, 480}},
    };
    for (const auto& [device, expected] : cases) {
        loadDevice(device);
        loadLayout({{0, 0}, {320, 480}}, device.densityClass);
        EXPECT_EQ((std::array{TEXTFIELD_HEIGHT, TEXTFIELD_FONTSIZE, TEXTFIELD_HEIGHT_OFFSET, HEIGHT}), expected)
            << device.model;
    }
}

TEST(HostOverrides, LastForOneRun)
{
    loadHosts({});
    const auto builtServers = SERVER_LIST;
    loadHosts({.server = parseAddress("localhost:8443", 443), .web = parseAddress("localhost:8080", 80)});
    EXPECT_EQ(SERVER_LIST, (std::vector<ServerAddress>{{"localhost", 8443}}));
    EXPECT_EQ(GAME_URL, "http://localhost:8080");
    EXPECT_EQ(avatarSite("game.example"), "http://localhost:8080");

    loadHosts({});
    EXPECT_EQ(SERVER_LIST, builtServers);
    EXPECT_EQ(avatarSite("game.example"), "http://game.example");
}

TEST(Address, IsAHostWithAnOptionalPort)
{
    EXPECT_EQ(parseAddress("game.example", 443), (ServerAddress{"game.example", 443}));
    for (const char* text : {"", ":80", "a:", "a:0", "a:65536", "a:-1", "a:80x", "a/b", "http://a"})
        EXPECT_EQ(parseAddress(text, 443), std::nullopt) << text;
}

}  // namespace
}  // namespace Constants
