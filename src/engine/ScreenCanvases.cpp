#include "engine/ScreenCanvases.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t most = 2;
constexpr std::size_t page = 4096;

/// Its pixels begin half a page past the start of a page. The window's own picture begins on a page, as shared memory
/// does, and a copy from one to the other that writes a little ahead of where it reads, as one to a picture from the
/// heap does, makes the processor wait on each load for the store before it: five times as long for the whole screen.
QImage canvasOf(QSize size)
{
    if (size.isEmpty())
        return {};
    const auto bytesPerLine = static_cast<std::size_t>(size.width()) * sizeof(QRgb);
    const std::size_t bytes = bytesPerLine * static_cast<std::size_t>(size.height()) + page / 2;
    void* block = std::aligned_alloc(page, (bytes + page - 1) / page * page);
    if (!block)
        return {size, QImage::Format_ARGB32_Premultiplied};
    return {static_cast<uchar*>(block) + page / 2,
            size.width(),
            size.height(),
            static_cast<qsizetype>(bytesPerLine),
            QImage::Format_ARGB32_Premultiplied,
            [](void* pixels) { std::free(pixels); },
            block};
}

}  // namespace

ScreenCanvases::ScreenCanvases() = default;
ScreenCanvases::~ScreenCanvases() = default;

QImage ScreenCanvases::take(QSize size)
{
    const auto fitting = std::ranges::find(kept_, size, &QImage::size);
    if (fitting == kept_.end())
        return canvasOf(size);
    QImage canvas = std::move(*fitting);
    kept_.erase(fitting);
    canvas.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return canvas;
}

QImage ScreenCanvases::blank(QSize size)
{
    QImage canvas = take(size);
    canvas.fill(Qt::transparent);
    return canvas;
}

void ScreenCanvases::keep(QImage canvas)
{
    if (canvas.isNull() || !canvas.isDetached())
        return;
    // Those of another size were made before the window changed.
    std::erase_if(kept_, [&](const QImage& kept) { return kept.size() != canvas.size(); });
    if (kept_.size() == most)
        kept_.erase(kept_.begin());
    kept_.push_back(std::move(canvas));
}

}  // namespace engine
