#pragma once

#include <vector>

class QImage;
class QSize;

namespace engine {

/// Pictures of the whole screen for the changes of scene, kept from one change to the next. Memory that is new to the
/// process costs a page fault for every 4 KiB on its first touch, about 6 ms for the screen at 3x, as much as painting
/// it; a change holds two, its leaving and its arriving picture, and so two are kept.
class ScreenCanvases {
public:
    ScreenCanvases();
    ~ScreenCanvases();
    ScreenCanvases(const ScreenCanvases&) = delete;
    ScreenCanvases& operator=(const ScreenCanvases&) = delete;

    /// A picture of `size` pixels, of any content.
    [[nodiscard]] QImage take(QSize size);

    /// A clear one.
    [[nodiscard]] QImage blank(QSize size);

    /// Keeps `canvas` for a change to come, unless something else shares its pixels.
    void keep(QImage canvas);

private:
    std::vector<QImage> kept_;
};

}  // namespace engine
