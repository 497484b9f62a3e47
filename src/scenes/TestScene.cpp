/*
 * Puts a chess board with the normal starting setup, turned into its wire form, and a host's view
 * into one group, with the board added first.
 */
#include "scenes/TestScene.h"

#include "core/Global.h"
#include "views/chinese_chess/Board.h"
#include "views/chinese_chess/View.h"

namespace scenes {

void TestScene::createScene()
{
    BaseScene::createScene();
    const auto start = rules::chess::startingSetup(rules::chess::Variant::Normal);
    auto& content = group().addGroup();
    content.add<chess::Board>(*global().network, chess::Board::Options{.pawns = protocol::chess::toWire(start.pawns)});
    chess::newChineseChessView(content, {.role = HOST_ROLE});
}

}  // namespace scenes
