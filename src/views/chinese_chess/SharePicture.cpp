/*
 * Builds a temporary group inside the room from a template picture, the two players and the live
 * board, and captures it as a PNG. The board is moved rather than copied, so it has to return to
 * the room before the temporary group is removed with its children.
 */
#include "views/chinese_chess/SharePicture.h"

#include "engine/Stage.h"
#include "views/Avatar.h"
#include "views/Controls.h"
#include "views/chinese_chess/Board.h"

namespace views::chess {
namespace {

using Constants::BOARD_IMG_HEIGHT, Constants::BOARD_IMG_WIDTH, Constants::BOARD_IMG_X, Constants::BOARD_IMG_Y;

constexpr Size pictureSize{764, 400};
constexpr Point boardCenter{574, 200};
constexpr Point guestAt{112, 262};
constexpr Point hostAt{288, 262};
constexpr Size avatarSize{36, 36};
constexpr Point nameOffset{0, 38};
constexpr double nameWidth = 168;
constexpr double nameSize = 18;

void addPlayer(Group& picture, const std::optional<protocol::chess::Player>& player, Point at)
{
    if (!player)
        return;
    picture.add<Avatar>({.id = player->avatar.value_or(defaultAvatar), .at = at, .size = avatarSize, .noTouch = true});
    picture.add<Label>({.text = player->username, .at = at + nameOffset, .width = nameWidth, .textFontSize = nameSize});
}

}  // namespace

std::string captureSharePicture(Board& board, const protocol::chess::TableDetails& table)
{
    Group& room = *board.parent();
    auto& picture = room.addGroup();
    const auto& frame = picture.addImage(getImagePath("template_for_capture.png"), pictureSize, {}, anchor::TopLeft);
    addPlayer(picture, table.guest, guestAt);
    addPlayer(picture, table.host, hostAt);

    // The live board is only lent: it is back behind the rest of the room before anything is painted.
    const Point ownCenter{BOARD_IMG_X + BOARD_IMG_WIDTH / 2, BOARD_IMG_Y + BOARD_IMG_HEIGHT / 2};
    // Taking away the board's own centre and its position puts that centre at (574, 200) of the
    // picture, wherever the board stood in the room.
    picture.addGroup(boardCenter - ownCenter - board.position()).insert(board);
    // The area is that of the template, so nothing beyond its edges is captured.
    auto png = engine::capturePng(picture, {.area = frame.stageBounds(), .density = 1});
    room.insert(board);
    board.toBack();
    picture.removeSelf();
    return png;
}

}  // namespace views::chess
