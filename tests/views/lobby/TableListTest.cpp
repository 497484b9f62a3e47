#include "views/lobby/TableList.h"

#include "engine/Input.h"
#include "support/ViewTest.h"
#include "views/Label.h"

#include <gmock/gmock.h>

namespace {

using namespace views;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class TableListTest : public ViewTest {
protected:
    void show(const std::vector<std::string>& names)
    {
        std::vector<TableList::Item> items;
        for (const std::string& name : names) {
            items.push_back({protocol::Id(name),
                             [name](Group& row) {
                                 row.add<Label>({name, {100, 25}});
                             },
                             [this, name] { tapped.push_back(name); }});
        }
        list.show(std::move(items), TableList::Footer{"more", [] {}});
    }

    TableList& list = blankScreen().add<TableList>({.area = {{}, {320, 400}}, .rowHeight = 50});
    std::vector<std::string> tapped;
};

TEST_F(TableListTest, DrawsARowAFrameThenTheFooterAndTakesNoOtherListMeanwhile)
{
    bool isDrawn = false;
    list.drawn.listen(list.lifetime(), [&] { isDrawn = true; });
    show({"a", "b"});
    show({"x"});

    for (const std::size_t shown : {1, 2, 3}) {
        frame();
        EXPECT_EQ(texts().size(), shown);
        EXPECT_FALSE(isDrawn);
    }
    frame();
    EXPECT_TRUE(isDrawn);
    EXPECT_THAT(texts(), ElementsAre("a", "b", "more"));
}

TEST_F(TableListTest, NoOtherTableSlipsUnderTheFinger)
{
    show({"a", "b", "c"});
    wait(1s);
    const Point place = boxOfText("b").center();
    const auto finger = [place](engine::TouchPhase phase) { engine::runtime().input().feedTouch(phase, place); };

    finger(engine::TouchPhase::Began);
    show({"b", "c"});
    wait(1s);
    EXPECT_FALSE(shows("a"));
    finger(engine::TouchPhase::Ended);
    wait(1s);

    EXPECT_THAT(tapped, ElementsAre("b"));
    EXPECT_THAT(texts(), UnorderedElementsAre("b", "c", "more"));
    EXPECT_EQ(boxOfText("c").center(), place);
}

TEST_F(TableListTest, AnOverlayCoversAPressedRowThatHidesTheListsOwnColour)
{
    const Color overlay{0, 0, 0, 0.2};
    auto& pressable =
        blankScreen().add<TableList>({.area = {{}, {320, 400}}, .rowHeight = 50, .pressedOverlay = overlay});
    pressable.show({{protocol::Id("a"),
                     [](Group& row) {
                         row.addRect({320, 50}, {}, palette::white, anchor::TopLeft);
                         row.add<Label>({"a", {100, 25}});
                     },
                     [] {}}});
    wait(1s);
    const auto finger = [place = boxOfText("a").center()](engine::TouchPhase phase) {
        engine::runtime().input().feedTouch(phase, place);
    };
    const auto front = [&pressable]() -> const engine::Rectangle* {
        const Group* row = dynamic_cast<engine::ListView&>(pressable.scrollView()).rowGroup(0);
        return row ? dynamic_cast<const engine::Rectangle*>(row->children().back().get()) : nullptr;
    };

    finger(engine::TouchPhase::Began);
    wait(100ms);
    ASSERT_TRUE(front());
    EXPECT_EQ(front()->fill(), overlay) << "in front of all that the row shows";
    EXPECT_EQ(front()->size(), (Size{320, 50}));
    finger(engine::TouchPhase::Ended);
    wait(100ms);
    EXPECT_FALSE(front() && front()->fill() == overlay);
}

}  // namespace
