#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DisplayObject;
class ScrollView;
}  // namespace engine

namespace drive {

enum class Kind { Text, Field, Picture, Shape };

/// How much lies in front of an object's middle.
enum class Cover { None, Dimmed, Hidden };

/// One object that is drawn on the screen.
struct Sighting {
    engine::DisplayObject* object = nullptr;
    Kind kind = Kind::Shape;
    std::string label;     ///< A text, what a field shows, or a picture's path.
    engine::Rect box;      ///< In stage coordinates.
    engine::Rect window;   ///< What the screen's edges and the clips of groups leave of the stage.
    engine::Rect visible;  ///< What the window leaves of the box.
    double alpha = 1;

    [[nodiscard]] bool isText() const { return kind == Kind::Text || kind == Kind::Field; }
    [[nodiscard]] bool isClipped() const;
};

/// A list or a scroll view that is drawn.
struct Scroller {
    const engine::ScrollView* view = nullptr;
    engine::Rect box;       ///< In stage coordinates.
    engine::Rect window;    ///< What the screen's edges and the clips of groups around the view leave of the stage.
    std::size_t begin = 0;  ///< The index in `Sight::all` of the view's first object.
    std::size_t end = 0;    ///< The index in `Sight::all` of the first object drawn in front of the view.
};

/// What is on the screen at one moment. It must not be kept while the app runs on.
class Sight {
public:
    Sight();

    /// From back to front.
    [[nodiscard]] const std::vector<Sighting>& all() const { return all_; }

    /// `sighting` must be an element of `all`.
    [[nodiscard]] Cover coverOf(const Sighting& sighting) const;

    /// How much the objects of `all` from index `from` on cover `point`.
    [[nodiscard]] Cover coverAt(engine::Point point, std::size_t from) const;

    /// From back to front.
    [[nodiscard]] const std::vector<Scroller>& scrollers() const { return scrollers_; }

    /// Texts and fields from back to front, hidden ones too. A label's shadow is left out.
    [[nodiscard]] std::vector<const Sighting*> texts() const;

    /// What is not hidden and reads `text`, or if there is none, holds it: the clearest first, then in reading order.
    [[nodiscard]] std::vector<const Sighting*> findText(std::string_view text) const;

    /// Likewise for the pictures whose path is `name`, or ends in "/" and `name`.
    [[nodiscard]] std::vector<const Sighting*> findPicture(std::string_view name) const;

private:
    void collect(engine::DisplayObject& object, const engine::Rect& window, double alpha);
    [[nodiscard]] std::vector<const Sighting*> ranked(const std::vector<const Sighting*>& found) const;

    std::vector<Sighting> all_;
    std::vector<Scroller> scrollers_;
};

}  // namespace drive
