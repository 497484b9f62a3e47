/*
 * Checks the text files of three languages against each other. Vietnamese is the reference: the
 * other two must have exactly its keys, with the same printf-style conversions in the same order,
 * so that one set of arguments fits every translation. A second test demands that the settings
 * rows of a language have different texts.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::map<std::string, std::string>;

Texts load(const std::string& language)
{
    return nlohmann::json::parse(std::ifstream(ASSET_DIR "/text/" + language + "/text.json")).get<Texts>();
}

/// Each "%" up to the character that ends its conversion: "%s", "%.1f", "%%".
std::vector<std::string> conversions(const std::string& text)
{
    std::vector<std::string> found;
    // Searching on from the end of the last find keeps "%%" whole instead of taking its second "%"
    // as a new start. A lone "%" at the end is kept as it is.
    for (auto start = text.find('%'); start != std::string::npos; start = text.find('%', start + found.back().size())) {
        const auto last = text.find_first_not_of("0123456789.", start + 1);
        found.push_back(text.substr(start, last == std::string::npos ? last : last - start + 1));
    }
    return found;
}

TEST(TextFiles, EveryLanguageHasTheSameKeysAndConversions)
{
    const auto vietnamese = load("vi");
    ASSERT_FALSE(vietnamese.empty());

    for (const auto* language : {"en", "cn"}) {
        SCOPED_TRACE(language);
        auto texts = load(language);
        for (const auto& [key, text] : vietnamese) {
            // Taking each matched key out leaves only the surplus ones for the check after the
            // loop.
            const auto translation = texts.extract(key);
            ASSERT_TRUE(translation) << key << " is missing";
            EXPECT_EQ(conversions(translation.mapped()), conversions(text)) << key;
        }
        EXPECT_EQ(texts, Texts{}) << "these have no Vietnamese text";
    }
}

// The settings panel knows a row by its text.
TEST(TextFiles, SettingsRowsDiffer)
{
    for (const auto* language : {"vi", "en", "cn"}) {
        Texts keysByText;
        for (const auto& [key, text] : load(language)) {
            if (key.starts_with("PREF_") || key == "LOGOUT_BUTTON_LABEL") {
                const auto [first, isNew] = keysByText.emplace(text, key);
                EXPECT_TRUE(isNew) << language << ": " << key << " reads like " << first->second;
            }
        }
    }
}

}  // namespace
