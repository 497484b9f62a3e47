/*
 * Checks how JSON objects are cut out of text, by parseMessage from one whole text and by Framer
 * from a stream that arrives in pieces.
 */
#include "protocol/Framer.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

using Texts = std::vector<std::string>;

TEST(Framer, CutsWholeTexts)
{
    // Empty text and unbalanced braces give nullopt, but text that merely holds no object gives an
    // empty list. Noise around and between objects is dropped.
    const std::pair<std::string_view, std::optional<Texts>> cases[] = {
        {"", std::nullopt},           {" \r\n", Texts{}},    {"noise{}\n {\"a\":{}}tail", Texts{"{}", R"({"a":{}})"}},
        {R"({}{"a":)", std::nullopt}, {"}{}", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseMessage(text), expected) << text;
}

TEST(Framer, MessagesCutAtAnyBytesArriveWhole)
{
    // Braces within strings must not count, nor may an escaped quote end a string. The Chinese
    // character takes three bytes, so some cuts fall inside it.
    const Texts sent{R"({"a":"}{\"}"})", R"({"b":"象\\","c":{"d":"\\\"{"}})", "{}"};
    const std::string stream = sent[0] + sent[1] + "\r\n" + sent[2];
    // Equal or outermost cuts also feed empty pieces, which must change nothing.
    for (std::size_t first = 0; first <= stream.size(); ++first) {
        for (auto second = first; second <= stream.size(); ++second) {
            Framer framer;
            Texts received;
            for (const auto& piece :
                 {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)}) {
                for (const auto& text : framer.feed(piece).value_or(Texts{}))
                    received.push_back(text);
            }
            ASSERT_EQ(received, sent) << "cut at " << first << " and " << second;
        }
    }
}

TEST(Framer, AStrayQuoteOrBackslashBetweenMessagesDoesNotOutlastItsRead)
{
    for (const auto* read : {R"({}")", R"({}\)"}) {
        Framer framer;
        EXPECT_EQ(framer.feed(read), Texts{"{}"});
        // Were the quote or backslash remembered, the string "{" would be taken for the start of
        // an object.
        EXPECT_EQ(framer.feed(R"("{" {"a":1})"), Texts{R"({"a":1})"}) << read;
    }
}

TEST(Framer, GivesUpOnAnEndlessObject)
{
    Framer framer;
    // This fills the buffer to exactly maxBufferSize, which is still allowed; the next byte is one
    // too many.
    EXPECT_FALSE(framer.feed("{" + std::string(Framer::maxBufferSize - 1, ' ')));
    EXPECT_FALSE(framer.overflowed());
    EXPECT_FALSE(framer.feed("}"));
    EXPECT_TRUE(framer.overflowed());

    framer.reset();
    EXPECT_EQ(framer.feed("{}"), Texts{"{}"});
}

}  // namespace
}  // namespace protocol
