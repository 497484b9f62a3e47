#pragma once

#include "engine/Group.h"

#include <string>
#include <vector>

class QImage;

namespace engine {

/// The area that layouts are written for. Stage coordinates count from its top left.
inline constexpr Size contentSize{320, 480};

/// What a window showed of the screen at its last painting.
class ShownPicture {
public:
    /// Copies it into `canvas`, which has the pixels of the screen at the density of the moment. False, and `canvas`
    /// as it was, when there is none of that size.
    [[nodiscard]] virtual bool copyTo(QImage& canvas) const = 0;

protected:
    ~ShownPicture() = default;
};

/// The root of the display tree, and the account of what must be painted again.
class Stage : public Group {
public:
    /// The content area is fitted into the middle of a screen of these proportions.
    Stage(Size screenSize, double density);

    /// The whole screen with its letterbox margins; its corner is at or left of and above the origin.
    [[nodiscard]] const Rect& screen() const { return screen_; }

    /// Pixels for each point.
    [[nodiscard]] double density() const { return density_; }
    void setDensity(double density);

    /// The layers, from back to front.
    [[nodiscard]] Group& sceneLayer() const { return sceneLayer_; }
    [[nodiscard]] Group& topLayer() const { return topLayer_; }        ///< The message bar and the banners.
    [[nodiscard]] Group& systemLayer() const { return systemLayer_; }  ///< Alerts and the activity indicator.

    /// The areas that have changed since the last call. Empty while nothing moves.
    [[nodiscard]] std::vector<Rect> takeDamage();

    /// Paints `object` as it stands on the stage, through a painter whose units are stage coordinates.
    static void render(const DisplayObject& object, QPainter& painter);

    /// None where no window shows the stage. A window withdraws itself before it goes.
    [[nodiscard]] const ShownPicture* shownPicture() const { return shownPicture_; }
    void setShownPicture(const ShownPicture* shown) { shownPicture_ = shown; }

private:
    friend class DisplayObject;

    void noteChange(DisplayObject& object);
    void damage(const DisplayObject& object);

    Rect screen_;
    double density_;
    std::vector<base::Handle<DisplayObject>> changed_;
    std::vector<Rect> damage_;
    Group& sceneLayer_;
    Group& topLayer_;
    Group& systemLayer_;
    const ShownPicture* shownPicture_ = nullptr;
};

struct CaptureOptions {
    std::optional<Rect> area;       ///< In stage coordinates; by default the object's bounds.
    std::optional<double> density;  ///< By default the display's.
};

/// The bytes of a PNG picture of `object` alone, even if it is hidden or off the screen. Empty when it covers nothing.
/// Capture the stage for everything in an area.
[[nodiscard]] std::string capturePng(const DisplayObject& object, const CaptureOptions& options = {});

}  // namespace engine
