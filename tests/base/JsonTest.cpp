/*
 * Checks the parser, and the reading and writing of records through `Clock` and `Seat`, whose one
 * `fields` method names the members for both directions. The lenient `fromJson` keeps the default
 * of a field that it can't read, whereas `readWholeJson` refuses the whole value, so their tests
 * give similar inputs and expect opposite results.
 */
#include "base/Record.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono_literals;

enum class Side { Red = 1, Blue = 2 };

struct Clock {
    std::chrono::seconds left{60};

    void fields(auto& field) { field("left", left); }
};

struct Seat {
    std::string name = "nobody";
    int level = 1;
    std::int64_t money = 0;
    std::optional<bool> ready;
    std::vector<double> ratios;
    std::map<Side, Clock> clocks;
    Json others;

    void fields(auto& field)
    {
        field("name", name);
        field("level", level);
        field("money", money);
        field("ready", ready);
        field("ratios", ratios);
        field("clocks", clocks);
        // Collects the members that no field names, such as `extra` in a test below, so that they
        // are written back.
        field.unknown(others);
    }
};

Seat readSeat(std::string_view text)
{
    return fromJson<Seat>(Json::parse(text).value());
}

TEST(Json, RefusesWhatIsNotOneValue)
{
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // In turn: nothing, an unfinished object, two values, a number beyond the range of a double, a
    // byte that UTF-8 never contains, and nesting past the depth limit.
    for (const std::string& text : {std::string(), {"{"}, {"{}{}"}, {"1e999"}, {"\"\xff\""}, nested(100'000)})
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    EXPECT_TRUE(Json::parse(nested(Json::maxDepth)));
}

TEST(Json, TheLastOfMembersWithOneNameCountsAndANullOneIsAbsent)
{
    EXPECT_EQ(Json::parse(R"({"a":1,"a":2})")->dump(), R"({"a":2})");
    // The last `a` is null, so the 1 before it goes too. In an array a null stays, since it holds
    // a position.
    EXPECT_EQ(Json::parse(R"({"a":1,"a":null,"b":[null,{"c":null}]})")->dump(), R"({"b":[null,{}]})");
}

TEST(Json, ChangingACopyLeavesTheOther)
{
    const auto first = Json::object({{"a", 1}, {"b", 2.0}, {"absent", {}}});
    auto second = first;
    second.set("a", {}).set("c", "\xff");
    EXPECT_EQ(first.dump(), R"({"a":1,"b":2})");
    EXPECT_EQ(second.dump(), "{\"b\":2,\"c\":\"\uFFFD\"}");
    EXPECT_TRUE(first["a"]["deeper"].isNull());
}

TEST(Record, GoesBackAsItCame)
{
    // The keys stand in sorted order, as `dump` writes them. The money is 2^53 + 1, which a double
    // can't hold, so it has to stay an integer all the way.
    constexpr auto text = R"({"clocks":{"2":{"left":5}},"extra":[1,{"x":true}],"level":3,)"
                          R"("money":9007199254740993,"name":"Lân","ratios":[0.9,1],"ready":false})";
    auto seat = readSeat(text);
    EXPECT_EQ(seat.clocks.at(Side::Blue).left, 5s);
    EXPECT_EQ(toJson(seat).dump(), text);

    seat.ready.reset();
    EXPECT_FALSE(toJson(seat).members().contains("ready"));
}

TEST(Record, WrongTypesKeepTheDefaults)
{
    for (const auto* text : {"[]", R"({"name":1,"level":"2","money":true,"ready":0,"ratios":{},"clocks":[]})",
                             R"({"name":null,"level":4294967297,"money":18446744073709551615})",
                             R"({"level":1.5,"money":1e300,"ratios":["x"],"clocks":{"red":{},"1":7}})"})
        EXPECT_EQ(toJson(readSeat(text)), toJson(Seat{})) << text;
    // The clock itself is kept; only its time, too large for the type, falls back to 60 seconds.
    EXPECT_EQ(readSeat(R"({"clocks":{"1":{"left":1e300}}})").clocks.at(Side::Red).left, 60s);
    EXPECT_FALSE(fromJson<std::optional<Seat>>(7));
}

TEST(Record, AWholeReadingRefusesWhatALenientOneWouldDropOrDefault)
{
    for (const auto* text :
         {"[]", R"({"name":1})", R"({"level":"2"})", R"({"level":4294967297})", R"({"money":1.5})", R"({"ready":0})",
          R"({"ratios":{}})", R"({"ratios":[0.5,"x"]})", R"({"clocks":[]})", R"({"clocks":{"red":{}}})",
          R"({"clocks":{"1":7}})", R"({"clocks":{"1":{"left":1e300}}})"}) {
        Seat seat;
        EXPECT_FALSE(readWholeJson(Json::parse(text).value(), seat)) << text;
        // A refusal leaves the seat untouched, even where a good part came first, like the 0.5 in
        // `ratios`.
        EXPECT_EQ(toJson(seat), toJson(Seat{})) << text;
    }
    // Absent, null and unknown members are no reason to refuse.
    for (const auto* text : {"{}", R"({"name":null,"retired":true,"clocks":{"2":{}}})"}) {
        Seat seat;
        EXPECT_TRUE(readWholeJson(Json::parse(text).value(), seat)) << text;
    }
}

}  // namespace
}  // namespace base
