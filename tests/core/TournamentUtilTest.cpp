#include "core/TournamentUtil.h"

#include "core/Constants.h"
#include "core/util/Assets.h"
#include "support/ViewTest.h"

namespace TournamentUtil {
namespace {

using core::Language;
using protocol::TournamentNames;

class TournamentTexts : public ViewTest {};

TEST_F(TournamentTexts, ANameIsThatOfTheLanguageOrElseTheCommonOne)
{
    const TournamentNames all{"Cup", "Cúp", "Cup EN", "杯"};
    const TournamentNames englishOnly{.name = "Cup", .nameEN = "Cup EN"};
    const std::tuple<Language, TournamentNames, const char*> cases[] = {
        {Language::Vietnamese, all, "Cúp"},
        {Language::English, all, "Cup EN"},
        {Language::Chinese, all, "杯"},
        {Language::Vietnamese, englishOnly, "Cup"},
        {Language::Chinese, englishOnly, "Cup"},
        {Language::English, englishOnly, "Cup EN"},
        {Language::English, {.name = "Cup"}, "Cup"},
    };
    for (const auto& [language, names, expected] : cases) {
        Util::setLanguage(language);
        EXPECT_EQ(getTournamentName(names), expected);
    }
}

TEST_F(TournamentTexts, TheNamesOfAnAchievementsTournamentRideAmongItsOtherKeys)
{
    Util::setLanguage(Language::Chinese);
    const auto tournament = base::fromJson<protocol::TournamentRef>(
        base::Json::parse(R"({"_id":"t","name":"Cup","nameCN":"杯","nameVN":"Cúp"})").value());
    EXPECT_EQ(getTournamentName(tournament), "杯");
    EXPECT_EQ(getTournamentName(protocol::TournamentRef{.name = "Cup"}), "Cup");
}

TEST_F(TournamentTexts, TheBonusIsVietnameseOnlyInVietnamese)
{
    const protocol::Award award{.quantity = 1, .money = 5, .extraBonus = protocol::Bilingual{"a cup", "một cúp"}};
    Util::setLanguage(Language::Vietnamese);
    EXPECT_EQ(getExtraBonus(&award), "một cúp");
    for (const auto language : {Language::English, Language::Chinese}) {
        Util::setLanguage(language);
        EXPECT_EQ(getExtraBonus(&award), "a cup");
    }
    const protocol::Award plain{.quantity = 1, .money = 5};
    EXPECT_EQ(getExtraBonus(&plain), std::nullopt);
    EXPECT_EQ(getExtraBonus(nullptr), std::nullopt);
}

TEST_F(TournamentTexts, OnlyTheTwoGameTypesHaveALabel)
{
    EXPECT_EQ(getGameType(1), Constants::MUI.TOURNAMMENT_LOBBY_GAME_TYPE_NORMAL_CHESS);
    EXPECT_EQ(getGameType(2), Constants::MUI.TOURNAMMENT_LOBBY_GAME_TYPE_MYSTERY_CHESS);
    EXPECT_EQ(getGameType(0), std::nullopt);
    EXPECT_EQ(getGameType(3), std::nullopt);
}

TEST_F(TournamentTexts, ColoursBecomeLettersUpToTheFirstAbsentOne)
{
    using Colors = std::vector<std::optional<std::string>>;
    // Red moves first: its letter, then black's, in each language.
    const std::tuple<Language, std::string, std::string> letters[] = {
        {Language::English, "R", "B"}, {Language::Vietnamese, "T", "H"}, {Language::Chinese, "先", "后"}};
    for (const auto& [language, red, black] : letters) {
        Util::setLanguage(language);
        const std::pair<Colors, std::string> cases[] = {
            {{}, ""},
            {{"white", "black", "white"}, red + black + red},
            {{"white", "black", "red"}, red + black + "_"},
            {{"black", std::nullopt, "white"}, black},
        };
        for (const auto& [colors, expected] : cases)
            EXPECT_EQ(parseRoundColors(colors), expected) << static_cast<int>(language);
    }
}

}  // namespace
}  // namespace TournamentUtil
