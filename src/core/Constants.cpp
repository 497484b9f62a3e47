/*
 * Holds the one writable text table. `setTexts` refills it in place, so the constant reference
 * `MUI` shows the new texts at once.
 */
#include "core/Constants.h"

namespace Constants {
namespace {

core::Texts texts;

}  // namespace

const core::Texts& MUI = texts;

const protocol::GameId& GAME_ID::CHINESE_CHESS = GROUP.CHINESE_CHESS;
const protocol::GameId& GAME_ID::GOMOKU = GROUP.GOMOKU;

void setTexts(const base::Json& table)
{
    auto readText = [&table](std::string_view key, std::string& text) { text = table[key].asString().value_or(""); };
    texts.fields(readText);
}

}  // namespace Constants
