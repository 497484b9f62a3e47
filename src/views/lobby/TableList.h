#pragma once

#include "protocol/Types.h"
#include "views/widget/Lists.h"

namespace views {

/// The tables of a lobby. A new list replaces the old one from the top, one row a frame, and never under the user's
/// finger. Only the rows in view exist, and only they take a frame.
class TableList : public Group {
public:
    struct Options {
        Rect area;
        double rowHeight = ROW_HEIGHT;
        double gap = 0;
        double endRoom = 0;  ///< Left empty below the last row.
        /// Laid over the whole of a pressed row, for rows that hide the list's own pressed colour; none when clear.
        Color pressedOverlay = palette::clear;
        /// How far a finger goes up or down before the list scrolls and the row is not tapped.
        double dragSlop = engine::tapSlop;
        /// Whether the slop holds however far the finger also went sideways.
        bool dragsAtAnySlant = false;
    };

    struct Item {
        protocol::Id id;
        std::function<void(Group& row)> draw;  ///< The origin is the row's top left.
        std::function<void()> onTap;
    };

    /// A button after the last row.
    struct Footer {
        std::string text;
        std::function<void()> onRelease;
    };

    explicit TableList(const Options& options);

    /// The list that was given is complete on the screen.
    Signal<> drawn;

    /// The tables that are not among `items` vanish at once. Does nothing while another list is being drawn.
    void show(std::vector<Item> items, std::optional<Footer> footer = {});

    /// Leaves the rows as they stand.
    void stopDrawing() { pass_.reset(); }
    void cleanLobby();
    void removeFooter();

    [[nodiscard]] ScrollView& scrollView() const { return list_; }

private:
    /// A list on its way onto the screen.
    struct Pass {
        std::vector<Item> items;
        std::optional<Footer> footer;
        std::size_t next = 0;
        bool isClosed = false;
    };

    void processTableList();
    void insertOrUpdateTable(std::size_t index, Item item);
    void closeList(std::size_t length, std::optional<Footer> footer);
    void drawRow(const Row& row);
    void showPressed(const engine::RowTouch& touch);

    Options options_;
    std::vector<std::optional<Item>> slots_;  ///< That of a vanished table is empty until the pass reaches it.
    std::optional<Footer> footer_;
    std::optional<Pass> pass_;
    bool isScrolling_ = false;
    Handle<Rectangle> pressed_;
    ListView& list_;
};

}  // namespace views
