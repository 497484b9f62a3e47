/*
 * Makes a picture of the board, uploads it to the web host and offers it for sharing on Facebook.
 * Control runs in one chain: captureScreen writes the file, upload reads it back after a short
 * delay and posts it, and share follows when the response is ok. The file name is made once and
 * passed along, since the local file, the upload's header and the shared picture's address must
 * agree.
 */
#include "scenes/chinese_chess/room/ScreenSharing.h"

#include "core/Constants.h"
#include "core/Global.h"
#include "core/Sharing.h"
#include "engine/Codecs.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "scenes/chinese_chess/room/Match.h"
#include "scenes/chinese_chess/room/TableDisplay.h"
#include "scenes/chinese_chess/room/TableLink.h"
#include "views/chinese_chess/SharePicture.h"

#include <fmt/core.h>

#include <algorithm>

namespace scenes::chess {
namespace {

using namespace Constants;

constexpr auto uploadDelay = 200ms;
constexpr auto uploadTimeout = 60s;

/// Of the user's name it keeps only what means nothing in a path, a header or an address.
std::string newFileName()
{
    // A name such as "a b" is encoded as a%20b and becomes a_20b. Dots are replaced too, which
    // leaves the one before png as the only dot in the file name.
    std::string name = engine::percentEncoded(global().user.username);
    std::ranges::replace_if(
        name, [](char letter) { return letter == '%' || letter == '.'; }, '_');
    const auto time = std::chrono::floor<std::chrono::seconds>(engine::wallTime().time_since_epoch());
    return fmt::format("{}_velmarind_screenshoot_{}.png", name, time.count());
}

}  // namespace

ScreenSharing::ScreenSharing(const Match& match, const TableLink& link, TableDisplay& display)
    : match_(match), link_(link), display_(display)
{
    display.on(views::chess::RoomAction::CaptureScreen, [this] { captureScreen(); });
}

void ScreenSharing::captureScreen() const
{
    const std::string fileName = newFileName();
    global().platform.files.write(fileName, views::chess::captureSharePicture(*display_.board(), match_.gameData));
    // Tied to lifetime_, as the request in upload is, because both callbacks use this object.
    engine::after(uploadDelay, lifetime_, [this, fileName] { upload(fileName); });
}

void ScreenSharing::upload(const std::string& fileName) const
{
    auto picture = global().platform.files.read(fileName);
    // Without a file nothing is posted and no response will come, so the button has to be reset
    // here.
    if (!picture)
        return resetButton();

    // The button is reset before the status is looked at, so a failed upload can be tried again.
    const auto onResponse = [this, fileName](const platform::HttpResponse& response) {
        resetButton();
        if (response.ok())
            share(fileName);
    };
    // The web host expects this content type, although the picture is a PNG.
    global().platform.http.request({.method = "POST",
                                    .url = GAME_URL + "/sharing_images",
                                    .headers = {{"filename", fileName}, {"Content-Type", "image/jpeg"}},
                                    .body = std::move(*picture),
                                    .timeout = uploadTimeout},
                                   {lifetime_, onResponse});
}

void ScreenSharing::share(const std::string& fileName) const
{
    core::shareOnFacebook({.link = GAME_URL + "/#chinesechess/" + engine::percentEncoded(link_.id().text()),
                           .title = MUI.SHARE_SCREEN_TITLE,
                           .description = MUI.SHARE_SCREEN_DESC,
                           .picture = GAME_URL + "/sharing/" + fileName});
}

void ScreenSharing::resetButton() const
{
    // The response may take up to the timeout of 60 seconds, so the view is asked for anew and may
    // be null by then.
    if (auto* view = display_.view())
        view->getBottomGroup().resetUploadScreenButton();
}

}  // namespace scenes::chess
