#pragma once

#include "engine/Button.h"
#include "engine/ScrollView.h"

#include <cstddef>
#include <vector>

namespace engine {

struct RowOptions {
    double height = 40;
    bool isCategory = false;  ///< A heading: it sticks to the top while its rows pass, and takes no touch.
    StateColors color;        ///< Clear by default.
    Color lineColor;          ///< The line under the row; none by default.
};

/// A row to draw. Its group has its origin at the row's top left and lives only while the row is in view.
struct Row {
    Group& group;
    std::size_t index;  ///< From 0.
    Size size;
    bool isCategory;
};

/// A finger on a row is a `Press`, which ends in a `Release`, a swipe, or `Cancel` when the list starts to scroll.
/// To know that a row was chosen, listen for `Tap` alone: it follows the release of a quick or a slow press, unless
/// something inside the row took the tap.
enum class RowPhase { Press, Release, Tap, SwipeLeft, SwipeRight, Cancel };

struct RowTouch {
    RowPhase phase;
    std::size_t index;
    Point position;  ///< Within the row.
};

/// A vertical list that draws only the rows in view, so that its length costs nothing.
class ListView : public ScrollView {
public:
    struct Options {
        Point at;  ///< The top-left corner.
        Size size;
        Color background = palette::clear;
        double topPadding = 0;
        double bottomPadding = 0;
        bool hideScrollBar = false;
        bool isLocked = false;
        double dragSlop = tapSlop;
        bool dragsAtAnySlant = false;                 ///< As in a scroll view.
        std::function<void(const Row&)> onRowRender;  ///< Called whenever a row comes into view, also by `insertRow`.
    };

    explicit ListView(Options options);

    base::Signal<RowTouch> rowTouched;

    [[nodiscard]] std::size_t rowCount() const { return rows_.size(); }

    /// Adds a row at the end. Its data must be ready, since it may be drawn at once.
    void insertRow(const RowOptions& options = {});
    void deleteRow(std::size_t index);

    /// Deletes every row after the first `count`.
    void truncate(std::size_t count);

    /// Also returns to the top.
    void deleteAllRows();

    /// Draws the rows in view again.
    void reloadData();

    /// Takes effect when the row is drawn again.
    void setRowColor(std::size_t index, StateColors color);

    /// Draws one row again, if it is in view.
    void reloadRow(std::size_t index);

    /// Brings a row to the top, as far as the list's length allows.
    void scrollToIndex(std::size_t index, Duration time = {});

    /// The group of a row in view; otherwise nullptr.
    [[nodiscard]] Group* rowGroup(std::size_t index) const;

private:
    struct Entry {
        RowOptions options;
        double top = 0;
        base::Handle<Group> group;
        base::Handle<Rectangle> background;
    };

    void viewportChanged() override;
    void touchFollowed(const Touch& touch) override;

    [[nodiscard]] double length() const;
    [[nodiscard]] std::size_t rowAt(double y) const;
    void draw(std::size_t index);
    void pinCategory(std::size_t index, double viewTop);
    void press(const Touch& touch);
    void endPress(RowPhase phase, const Touch& touch);
    void report(RowPhase phase, std::size_t index, Point onStage);
    [[nodiscard]] std::optional<std::size_t> touchableRowAt(Point onStage) const;

    std::function<void(const Row&)> onRowRender_;
    double topPadding_;
    std::vector<Entry> rows_;
    std::vector<std::size_t> drawn_;
    std::optional<std::size_t> pressed_;
};

}  // namespace engine
