#pragma once

#include "views/Kit.h"

namespace views {

/// A photo that one finger drags and two pinch behind a square. Once let go, it covers the square again.
/// It starts centred on the square, with its shorter side as long as the screen is wide; that is scale 1.
class MovablePhoto : public Image {
public:
    /// `square` is in the parent's coordinates.
    MovablePhoto(std::string path, Size pixels, Rect square);

private:
    struct Finger {
        int id;
        Point at;
    };

    struct Pinch {
        double distance;
        double scale;
    };

    void press(Finger finger);
    void move(Finger finger);
    void release();
    void dragTo(Point center);
    void zoom();

    [[nodiscard]] Rect shownAt(Point center) const;
    [[nodiscard]] double shorterSide() const;
    [[nodiscard]] double spread() const { return distance(fingers_[0].at, fingers_[1].at); }

    Rect square_;
    std::vector<Finger> fingers_;
    Point grip_;  ///< From the photo's centre to the first finger.
    std::optional<Pinch> pinch_;
};

}  // namespace views
