/*
 * Picks the texts and letters that tournament screens show, mostly by the current language. The
 * functions keep no state and read the language on each call, so a result must be fetched again
 * after the language changes.
 */
#include "core/TournamentUtil.h"

#include "core/Constants.h"
#include "core/Language.h"
#include "protocol/TournamentStates.h"

namespace TournamentUtil {

using namespace Constants;

std::string getTournamentName(const protocol::TournamentNames& names)
{
    const std::optional<std::string>* own = nullptr;
    switch (core::currentLanguage()) {
    case core::Language::Vietnamese: own = &names.nameVN; break;
    case core::Language::English: own = &names.nameEN; break;
    case core::Language::Chinese: own = &names.nameCN; break;
    }
    return own->value_or(names.name);
}

std::string getTournamentName(const protocol::TournamentRef& tournament)
{
    // Goes through JSON to reuse the overload above: fields that both types store under the same
    // key carry over.
    return getTournamentName(base::fromJson<protocol::TournamentNames>(base::toJson(tournament)));
}

std::optional<std::string> getExtraBonus(const protocol::Award* award)
{
    // Callers may pass null. The result is also empty when the bonus lacks the chosen language.
    if (!award || !award->extraBonus)
        return std::nullopt;
    return core::currentLanguage() == core::Language::Vietnamese ? award->extraBonus->vn : award->extraBonus->en;
}

std::optional<std::string> getGameType(int gameType)
{
    // A number without a matching case falls through to the empty result.
    switch (static_cast<protocol::GameType>(gameType)) {
    case protocol::GameType::NORMAL_CHESS: return std::string(MUI.TOURNAMMENT_LOBBY_GAME_TYPE_NORMAL_CHESS);
    case protocol::GameType::MYSTERY_CHESS: return std::string(MUI.TOURNAMMENT_LOBBY_GAME_TYPE_MYSTERY_CHESS);
    }
    return std::nullopt;
}

namespace {

/// The letters of the side that moves first and of the other, red and black on the board.
std::pair<std::string_view, std::string_view> sideLetters()
{
    switch (core::currentLanguage()) {
    case core::Language::Vietnamese: return {"T", "H"};  // tiên, hậu
    case core::Language::Chinese: return {"先", "后"};
    case core::Language::English: break;
    }
    return {"R", "B"};
}

}  // namespace

// In English, white, black, red gives "RB_", and white, absent, black gives "R". The Chinese
// letters take several bytes each, so the length is not the number of rounds.
std::string parseRoundColors(const std::vector<std::optional<std::string>>& colors)
{
    const auto [first, second] = sideLetters();
    std::string letters;
    for (const auto& color : colors) {
        if (!color)
            break;
        letters += *color == "white" ? first : *color == "black" ? second : "_";
    }
    return letters;
}

}  // namespace TournamentUtil
